#pragma once
// The one wait of the tests and the benchmarks: on a condition, never on a clock alone.
#include <functional>

enum class Events { Held, Processed };

// Checks `condition` every `stepMs` until it holds or `timeoutMs` has passed, and checks
// it once more then; true when it held. With Events::Processed the event loop runs
// meanwhile, for what arrives through queued signals.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int stepMs = 20,
               Events events = Events::Held);

// The same while `alive` holds: false at once when it stops holding, such as when the
// program that was to bring the condition about has ended.
bool waitWhileAlive(const std::function<bool()>& alive, const std::function<bool()>& condition,
                    int timeoutMs, int stepMs = 50);
