// When the caret of the field being typed into next shows or hides, so that the main loop can
// sleep until then instead of drawing the same picture again and again.
#pragma once

// The interface library shows the caret for its first 0.3 s after any key (a timer from -0.3)
// and then for 0.8 s of every 1.2 s. Seconds from a timer of cursorAnim to its next change;
// always above 0.
double secondsUntilCaretChanges(double cursorAnim);

// The same for the field being typed into now, in the current interface context; infinity
// when no field is, or when the caret does not blink.
double secondsUntilTypedCaretChanges();
