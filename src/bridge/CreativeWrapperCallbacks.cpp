#include "bridge/CreativeWrapperCallbacks.h"

#include "bridge/CreativeWrapperListener.h"
#include "platform/JniHelper.h"
#include "platform/MainThreadQueue.h"

#include <string>

using engine::MainThreadQueue;

void Java_com_lumostudio_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass, jstring path) {
    // The environment is valid on this thread only: the path is copied before the hand-over.
    std::string copied = engine::JniHelper::jstring2string(env, path);
    MainThreadQueue::instance().post([copied] { CreativeWrapperListener::onCopyFileToSDSuccess(copied); });
}

void Java_com_lumostudio_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass) {
    MainThreadQueue::instance().post(CreativeWrapperListener::onAppPaused);
}

void Java_com_lumostudio_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass) {
    // Also after a pause report that stopped the frame loop while the app stayed in the foreground: the
    // resume must not wait behind the loop it restarts.
    MainThreadQueue::instance().postWaking(CreativeWrapperListener::onAppResumed);
}
