#pragma once

#include <jni.h>

// The app's start-up work: registers the screens and makes the application object (a second call replaces
// it). Registered with the engine as the library loads, so that JNI_OnLoad runs it.
void pupilandStartHook(JNIEnv* env);
