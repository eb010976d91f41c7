/*
 * Turns script text into a list of timed events, or into one error message. Each line loses its
 * comment, is split at white space and is checked against a table that gives a verb its kind and
 * the shape of its arguments; the same table turns a kind back into its verb. The first bad line
 * ends the parsing and empties the list, so a caller gets either the whole script or none of it.
 */
#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace {
using Kind = ScriptEvent::Kind;

// What follows the verb: two numbers, an integer, a file name, or nothing.
enum class Arguments { Point, Code, File, None };

// One row ties a verb to its kind and its arguments. A new verb with an existing argument shape
// needs only a kind and a row here, as parsing and naming both search the table.
struct Verb {
    const char* name;
    Kind kind;
    Arguments arguments;
};

constexpr Verb VERBS[] = {
    {"tap", Kind::Tap, Arguments::Point},
    {"down", Kind::Down, Arguments::Point},
    {"move", Kind::Move, Arguments::Point},
    {"up", Kind::Up, Arguments::Point},
    {"key", Kind::Key, Arguments::Code},
    {"back", Kind::Back, Arguments::None},
    {"pause", Kind::Pause, Arguments::None},
    {"resume", Kind::Resume, Arguments::None},
    {"background", Kind::Background, Arguments::None},
    {"foreground", Kind::Foreground, Arguments::None},
    {"screenshot", Kind::Screenshot, Arguments::File},
    {"dump", Kind::Dump, Arguments::File},
};

// Accepts a text only when all of it is one finite number: "12x" stops at the x, "1e999" sets
// errno, and "inf" and "nan" parse but are not finite. errno is cleared first because strtod sets
// it on a range error but never resets it. On failure out may still have been changed.
bool number(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && errno == 0 && *end == '\0' && std::isfinite(out);
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// Reads one line that has something on it; returns the reason when it is bad.
std::string parseLine(const std::vector<std::string>& w, ScriptEvent& event) {
    if (w.size() < 2) return "expected \"<time> <event> ...\"";
    double time = 0;
    if (!number(w[0], time) || time < 0) return "bad time \"" + w[0] + "\"";
    event.time = time;
    const Verb* verb = nullptr;
    for (const Verb& v : VERBS)
        if (w[1] == v.name) verb = &v;
    if (!verb) return "unknown event \"" + w[1] + "\"";
    event.kind = verb->kind;
    // The count leaves out the time and the verb: "2.5 tap 300 200" has four words, so two
    // arguments. A file name is one word, so a path with a space in it fails this count.
    const size_t wanted = verb->arguments == Arguments::Point  ? 2
                          : verb->arguments == Arguments::None ? 0
                                                               : 1;
    if (w.size() - 2 != wanted)
        return std::string(verb->name) + " takes " + std::to_string(wanted) + " argument" +
               (wanted == 1 ? "" : "s");
    switch (verb->arguments) {
    case Arguments::Point: {
        double x = 0, y = 0;
        if (!number(w[2], x) || !number(w[3], y)) return "bad point \"" + w[2] + " " + w[3] + "\"";
        event.x = static_cast<float>(x);
        event.y = static_cast<float>(y);
        break;
    }
    case Arguments::Code: {
        double code = 0;
        // A whole number from 0 to 100000 passes, "4.5" does not. The range check also keeps the
        // cast to int within bounds.
        if (!number(w[2], code) || code < 0 || code > 100000 || code != std::floor(code))
            return "bad key code \"" + w[2] + "\"";
        event.keyCode = static_cast<int>(code);
        break;
    }
    case Arguments::File:
        event.path = w[2];
        break;
    case Arguments::None:
        break;
    }
    return {};
}
} // namespace

const char* scriptKindName(ScriptEvent::Kind kind) {
    for (const Verb& v : VERBS)
        if (v.kind == kind) return v.name;
    return "?";
}

ScriptParse parseScript(const std::string& text, const std::string& sourceName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    double previous = 0;
    while (std::getline(in, line)) {
        ++number;
        // The cut comes before the split into words, so a '#' inside a file name starts a comment
        // too. Skipped lines have been counted by then, which keeps the reported number equal to
        // the line in the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        ScriptEvent event;
        event.line = number;
        std::string reason = parseLine(w, event);
        // Equal times are allowed and keep their order in the script, so a "down" and an "up" can
        // share one time.
        if (reason.empty() && event.time < previous)
            reason = "time " + w[0] + " is before the line above (times may not go back)";
        if (!reason.empty()) {
            result.events.clear();
            result.error = sourceName + ":" + std::to_string(number) + ": " + reason;
            return result;
        }
        previous = event.time;
        result.events.push_back(std::move(event));
    }
    return result;
}
