/*
 * Turns the command line into one host session and its exit code: 0 after help, 2 for options that
 * do not parse, else what runHost returns.
 */
#include "HostOptions.h"
#include "HostSession.h"
#include "platform/SessionBus.h"

#include <SDL2/SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    engine::keepOffAutolaunchedSessionBus();
    HostOptionsResult parsed = parseHostOptions(argc, argv, PUPILAND_DEFAULT_ASSETS);
    if (parsed.helpAsked) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "pupiland: %s\n%s", parsed.error.c_str(), hostUsage().c_str());
        return 2;
    }
    int code = runHost(*parsed.options);
    // The code is held in a variable so that SDL shuts down before main returns it.
    SDL_Quit();
    return code;
}
