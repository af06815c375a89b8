#include "ui/CaretBlink.h"

#include <cmath>
#include <limits>

#include <imgui.h>
#include <imgui_internal.h>

namespace {
// the library's blink: visible for kShown of every kPeriod seconds, from the timer's 0
constexpr double kPeriod = 1.2;
constexpr double kShown = 0.8;
} // namespace

double secondsUntilCaretChanges(double cursorAnim)
{
    // before 0 it is shown without blinking, and stays so up to kShown
    if (cursorAnim <= 0.0)
        return kShown - cursorAnim;
    const double phase = std::fmod(cursorAnim, kPeriod);
    return phase < kShown ? kShown - phase : kPeriod - phase;
}

double secondsUntilTypedCaretChanges()
{
    const ImGuiIO& io = ImGui::GetIO();
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    // the library keeps one text state, that of the field which has the keyboard
    if (!io.WantTextInput || !io.ConfigInputTextCursorBlink || context.InputTextState.ID != context.ActiveId)
        return std::numeric_limits<double>::infinity();
    return secondsUntilCaretChanges(static_cast<double>(context.InputTextState.CursorAnim));
}
