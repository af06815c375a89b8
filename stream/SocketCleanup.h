// Removing the listening socket's file from a SIGINT or SIGTERM handler, where only
// async-signal-safe calls may run: the path waits in a static buffer, and removal only unlinks it.
#pragma once

// Called by listenAt and the socket's close; not async-signal-safe. One socket at a time: the
// last remembered is the one removed; forgetting another path leaves it.
void rememberSocketForSignals(const char* path);
void forgetSocketForSignals(const char* path);

// Async-signal-safe: unlinks the remembered socket file, if any, and forgets it. Keeps errno.
void removeSocketFromSignalHandler() noexcept;
