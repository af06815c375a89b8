// Whether the main loop draws a frame or waits for input.
#pragma once

class FramePacing {
public:
    // How long frames go on after an event: hover states, opening popups and the panel's own
    // layout take a few frames to settle.
    static constexpr double kSettleSeconds = 0.5;

    // continuous: draw every iteration, as for measuring or for a live frame rate
    explicit FramePacing(bool continuous = false) : continuous(continuous) {}
    void setContinuous(bool on) { continuous = on; }

    // An input, a resize, an expose: anything after which the picture may differ. now: seconds.
    void noteEvent(double now) { lastEvent = now; }

    // Draw while drawing continuously, within kSettleSeconds of the last event, or while the
    // panel is busy (a widget held, a field being typed into: its caret blinks). Otherwise a
    // frame would show the same picture.
    bool wantsFrame(double now, bool panelBusy) const
    {
        return continuous || panelBusy || now - lastEvent < kSettleSeconds;
    }

private:
    bool continuous;
    double lastEvent = -kSettleSeconds;
};
