#include "io/GcodeParameters.h"

#include "io/GcodeState.h"

namespace {

// LinuxCNC's parameters of the modal state: the work system in force (1 for G54), each work
// system's offsets 20 apart from #5221 (X Y Z of G54 to G59 kept) and the G92 offsets, in the
// machine's unit, which arcview takes to be the file's; the tool's place in program
// coordinates, in the unit in force
constexpr int kWorkSystem = 5220;
constexpr int kFirstWorkOffset = 5221;
constexpr int kWorkOffsetStride = 20;
constexpr int kG92Offset = 5211;
constexpr int kPosition = 5420;
constexpr int kFirstOfLinuxCnc = 5161; // below it, every parameter is the program's own

} // namespace

bool GcodeParameters::fromState(int index, double& value) const
{
    const double unit = 1.0 / state_.scale();
    if (index == kWorkSystem) {
        value = state_.workSystem + 1;
        return true;
    }
    const int system = (index - kFirstWorkOffset) / kWorkOffsetStride;
    const int axis = (index - kFirstWorkOffset) % kWorkOffsetStride;
    if (index >= kFirstWorkOffset && system < 6 && axis < 3) {
        value = state_.workOffsets[static_cast<std::size_t>(system)][axis];
        return true;
    }
    if (index >= kG92Offset && index < kG92Offset + 3) {
        value = state_.axisOffset[index - kG92Offset];
        return true;
    }
    if (index >= kPosition && index < kPosition + 3) {
        value = state_.program()[index - kPosition] * unit;
        return true;
    }
    return false;
}

double GcodeParameters::numbered(int index) const
{
    double value = 0;
    if (index >= kFirstOfLinuxCnc && fromState(index, value))
        return value;
    if (index <= kArguments && !calls_.empty())
        return calls_.back().arguments[static_cast<std::size_t>(index - 1)];
    if (static_cast<std::size_t>(index) < values_.size())
        value = values_[static_cast<std::size_t>(index)];
    if (index >= kFirstOfLinuxCnc && value == 0 && unreadSeen_.insert(index).second)
        unread.push_back("#" + std::to_string(index));
    return value;
}

bool GcodeParameters::set(int index, double value)
{
    double kept = 0;
    if (index >= kFirstOfLinuxCnc && fromState(index, kept))
        return false;
    if (index <= kArguments && !calls_.empty()) {
        calls_.back().arguments[static_cast<std::size_t>(index - 1)] = value;
        return true;
    }
    if (values_.empty())
        values_.resize(kLast + 1);
    values_[static_cast<std::size_t>(index)] = value;
    return true;
}

bool GcodeParameters::named(const std::string& name, double& value, std::string& message) const
{
    const bool global = !name.empty() && name[0] == '_';
    const Names& names = global ? globals_ : locals();
    const auto found = names.find(name);
    if (found != names.end()) {
        value = found->second;
        return true;
    }
    value = 0;
    if (global)
        return true;
    message = "named parameter #<" + name + "> not defined";
    return false;
}

bool GcodeParameters::exists(const std::string& name) const
{
    const Names& names = !name.empty() && name[0] == '_' ? globals_ : locals();
    return names.count(name) != 0;
}

void GcodeParameters::set(const std::string& name, double value)
{
    if (!name.empty() && name[0] == '_')
        globals_[name] = value;
    else
        (calls_.empty() ? mainLocals_ : calls_.back().locals)[name] = value;
}

void GcodeParameters::enterCall(const std::vector<double>& arguments)
{
    Call call;
    for (std::size_t i = 0; i < arguments.size() && i < call.arguments.size(); ++i)
        call.arguments[i] = arguments[i];
    calls_.push_back(std::move(call));
}

void GcodeParameters::leaveCall()
{
    if (!calls_.empty())
        calls_.pop_back();
}
