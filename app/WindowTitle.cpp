#include "app/WindowTitle.h"

std::string windowTitle(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return "Dear ImGui GLFW+OpenGL3 example";
    const std::string& first = paths.front();
    const std::size_t slash = first.find_last_of('/');
    std::string title = "arcview - " + (slash == std::string::npos ? first : first.substr(slash + 1));
    if (paths.size() > 1)
        title += " and " + std::to_string(paths.size() - 1) + " more";
    return title;
}
