#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A message with a title for the user; the app expects nothing back. Every box is logged and recorded
// with its app time; a host that can show dialogs sets a presenter. Main thread only.
class MessageBox {
  public:
    struct Shown {
        double time;
        std::string message;
        std::string title;
    };
    using Presenter = std::function<void(const std::string& message, const std::string& title)>;

    static void show(const std::string& message, const std::string& title);
    // An empty presenter leaves the box as a log line only.
    static void setPresenter(Presenter presenter);

    static const std::vector<Shown>& shown();
    static void clearShown();
};

} // namespace engine
