// A text many records hold alike, such as the name of the file every arc of it came from: one
// copy for all of them, not one each (a path is too long for a std::string's own small buffer,
// so each copy would be a block on the heap), never changed once made. Copies are cheap; a
// default one reads as empty.
#pragma once

#include <memory>
#include <string>

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text) : shared(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const
    {
        static const std::string empty;
        return shared ? *shared : empty;
    }
    bool operator==(const SharedText& other) const { return str() == other.str(); }

private:
    std::shared_ptr<const std::string> shared;
};
