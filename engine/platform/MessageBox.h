#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A message with a title for the user; the app expects nothing back. Every box is logged, recorded with its
// app time and emitted as the engine event "message-box" (the desktop's event log writes it); a host that
// can show dialogs sets the presenter. Main thread only.
class MessageBox {
  public:
    struct Shown {
        double time;
        std::string message;
        std::string title;
    };
    using Presenter = std::function<void(const std::string& message, const std::string& title)>;

    static void show(const std::string& message, const std::string& title);
    // The one that shows boxes; an empty presenter leaves them to the log and the event.
    static void setPresenter(Presenter presenter);

    // At least the last KEPT_BOXES boxes, oldest first.
    static constexpr size_t KEPT_BOXES = 256;
    static const std::vector<Shown>& shown();
    static void clearShown();
};

} // namespace engine
