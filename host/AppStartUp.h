#pragma once

#include <string>

namespace engine {
class GLView;
}

// The phone's start-up as the host plays it: the Java VM loads the library (whose JNI_OnLoad runs the app's
// start hook), the application object is asked for its GL-context attributes and then launched.
namespace AppStartUp {

// Creates the Java VM with the stand-ins on the class path when asked and none exists, and has it load the
// library; without a VM the start hook, when the library registered one, is called here. True when there was
// one.
bool runStartHook(bool startJavaVm, const std::string& javaClassPath);

// The attribute step of the application object, when there is one; the attributes go to the log.
void askGLContextAttributes();

// The launch step of the application object; false when the library has none yet, after giving the view the
// design resolution that the app would set.
bool launch(engine::GLView& view);

// Leaving the screen and coming back: the application object's steps, or only the frame loop without one.
void enterBackground();
void enterForeground();

} // namespace AppStartUp
