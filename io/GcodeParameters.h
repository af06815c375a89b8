// The parameters a G-code program reads and sets, kept as LinuxCNC's interpreter keeps them:
// numbered #1 to #5601 (#1-#30 a call's arguments, saved and given back around it), named ones
// local to the call that set them, and globals (#<_name>) seen from every call. A few that
// LinuxCNC fills itself are read from the modal state. Names come lower case, without spaces.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct GcodeState;

class GcodeParameters {
public:
    static constexpr int kLast = 5601;      // LinuxCNC's highest numbered parameter
    static constexpr int kArguments = 30;   // #1-#30: a call's arguments

    explicit GcodeParameters(const GcodeState& state) : state_(state) {}

    // Unset numbered parameters read 0; index must be 1 to kLast.
    double numbered(int index) const;
    // false with message for a local name never set; an unset global reads 0, as in LinuxCNC
    bool named(const std::string& name, double& value, std::string& message) const;
    bool exists(const std::string& name) const;
    // false for those read from the modal state, which a program cannot set here
    bool set(int index, double value);
    void set(const std::string& name, double value);

    // A call's own #1-#30 (the arguments, the rest 0) and named locals, until leaveCall.
    void enterCall(const std::vector<double>& arguments);
    void leaveCall();

    // the numbered ones LinuxCNC fills that a program read but arcview does not keep, as "#5400",
    // each once however often read; the reader names them and clears the list
    mutable std::vector<std::string> unread;

private:
    using Names = std::unordered_map<std::string, double>;
    struct Call {
        std::array<double, kArguments> arguments{};
        Names locals;
    };
    bool fromState(int index, double& value) const;
    const Names& locals() const { return calls_.empty() ? mainLocals_ : calls_.back().locals; }

    const GcodeState& state_;
    mutable std::set<int> unreadSeen_;
    std::vector<double> values_; // sized at the first set: most programs set none
    Names globals_, mainLocals_;
    std::vector<Call> calls_;
};
