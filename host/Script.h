#pragma once

#include <string>
#include <vector>

// A scripted run: what a child and the phone would do, one event a line, at app times in seconds.
struct ScriptEvent {
    enum class Kind {
        Tap,
        Down,
        Move,
        Up,
        Key,
        Back,
        Pause,
        Resume,
        Background,
        Foreground,
        Screenshot,
        Dump
    };

    double time = 0;
    Kind kind = Kind::Tap;
    float x = 0, y = 0; // tap, down, move, up: design units
    int keyCode = 0;    // key
    std::string path;   // screenshot, dump
    int line = 0;       // where it stood in the script
};

struct ScriptParse {
    std::vector<ScriptEvent> events;
    // Empty when every line was good; else names the first bad line ("script.txt:3: ...").
    std::string error;
};

// Lines: `<t> tap|down|move|up <x> <y>`, `<t> key <code>`, `<t> back|pause|resume|background|foreground`,
// `<t> screenshot <file.png>`, `<t> dump <file.json>`; `#` starts a comment; blank lines are skipped. Times
// may not go back.
ScriptParse parseScript(const std::string& text, const std::string& sourceName);
const char* scriptKindName(ScriptEvent::Kind kind);
