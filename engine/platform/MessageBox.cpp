/*
 * Fans each message out to the kept list, the log, the engine event and, last, the host's
 * presenter, if one is set. The list and the presenter are file-wide variables without a lock.
 */
#include "platform/MessageBox.h"

#include "base/Clock.h"
#include "base/EngineEvents.h"
#include "base/KeepLatest.h"
#include "base/Log.h"

namespace engine {
namespace {
MessageBox::Presenter presenter;
std::vector<MessageBox::Shown> boxes;
} // namespace

void MessageBox::show(const std::string& message, const std::string& title) {
    boxes.push_back({AppClock::now(), message, title});
    keepLatest(boxes, KEPT_BOXES);
    log::write(LogPriority::Info, "messagebox", title + ": " + message);
    events::emit("message-box", {{"message", message}, {"title", title}});
    if (presenter) presenter(message, title);
}

void MessageBox::setPresenter(Presenter fn) {
    presenter = std::move(fn);
}

// A live reference, not a snapshot: a later show() or clearShown() changes the list under its
// holder.
const std::vector<MessageBox::Shown>& MessageBox::shown() {
    return boxes;
}

void MessageBox::clearShown() {
    boxes.clear();
}

} // namespace engine
