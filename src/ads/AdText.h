#pragma once

#include <string>

// Texts and names the ad services send, made fit to be shown, to name a file or to be logged.
class AdText {
  public:
    // The text as a label may show it: line breaks and tabs become spaces; other control characters, the
    // marks that turn the writing direction and bytes that are not UTF-8, which the fonts draw as boxes,
    // are left out.
    static std::string shown(const std::string& text);
    // Only ASCII letters, digits, '_', '-' and single dots: a name that can be part of a file name.
    static bool isPlainName(const std::string& name);
    // Every byte outside printable ASCII written as \xNN, for a log line.
    static std::string printable(const std::string& text);
};
