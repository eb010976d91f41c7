#pragma once

#include <jni.h>

// Native methods of com/lumostudio/wrapper/CreativeWrapper. They arrive on a Java thread: each converts its
// arguments there and queues the listener's work for the main thread's next frame; the resume report also
// reaches a stopped frame loop.
extern "C" {
JNIEXPORT void JNICALL Java_com_lumostudio_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass,
                                                                                         jstring path);
JNIEXPORT void JNICALL Java_com_lumostudio_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass);
}
