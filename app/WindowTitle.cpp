#include "app/WindowTitle.h"

std::string windowTitle(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return "Dear ImGui GLFW+OpenGL3 example";
    const std::string& first = paths.front();
    const std::size_t slash = first.find_last_of('/');
    // "-" names no file: what it reads is the program's input
    const std::string name = first == "-" ? "standard input"
                             : slash == std::string::npos ? first : first.substr(slash + 1);
    std::string title = "arcview - " + name;
    if (paths.size() > 1)
        title += " and " + std::to_string(paths.size() - 1) + " more";
    return title;
}
