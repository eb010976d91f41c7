#pragma once

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The text fields of a host run's event log that the black-box runs read back, one entry a line.
struct LoggedEvent {
    double t;
    std::string ev, name, phase, transition, method;
};

inline std::vector<LoggedEvent> readLoggedEvents(const std::filesystem::path& file) {
    std::vector<LoggedEvent> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        rapidjson::Document d;
        if (d.Parse(line.c_str()).HasParseError() || !d.IsObject()) continue;
        auto text = [&d](const char* key) {
            return d.HasMember(key) && d[key].IsString() ? std::string(d[key].GetString()) : "";
        };
        out.push_back({d["t"].GetDouble(), text("ev"), text("name"), text("phase"), text("transition"),
                       text("method")});
    }
    return out;
}
