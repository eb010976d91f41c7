#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bridgetest {

// The test side of the Java stand-ins. Texts cross as UTF-8 bytes that Java itself encodes and decodes, so
// that what the tests see does not depend on the library's own text conversion.
namespace JavaStandIns {

// Once per process: creates the VM with the class path (and -Xcheck:jni, whose complaints reach the log
// under "jvm"), then has the activity stand-in load the library. False when either step failed.
bool start(const std::string& classPath);

struct Call {
    std::string className; // JNI form
    std::string method;
    std::vector<std::string> args; // as Java's String.valueOf writes them
    bool operator==(const Call&) const = default;
};
// The stand-ins' calls since the last take, in order.
std::vector<Call> takeCalls();

void setState(const std::string& key, const std::string& value);
std::string state(const std::string& key);
// Forgets every setting and recorded call.
void reset();

// Fires a native callback ("com/lumostudio/wrapper/CreativeWrapper.onAppPaused") from a new Java thread
// and waits for it; returns empty text or the Java error.
std::string fire(const std::string& callback, const std::string& argument = {});

// Live Java threads of that name.
int liveThreadCount(const std::string& name);

} // namespace JavaStandIns

std::ostream& operator<<(std::ostream& out, const JavaStandIns::Call& call);

} // namespace bridgetest
