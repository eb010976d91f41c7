/*
 * Checks the built library by what the dynamic linker knows of it. One test looks up the JNI entry
 * points and the functions of bridgeCases() by name; the other walks the objects loaded into this
 * process to see that no libjvm is among them. Nothing is called through the symbols found, so no
 * Java VM is needed.
 */
#include "BridgeCases.h"

#include "platform/JavaVmHost.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <vector>

namespace {
// The Java part finds its native methods by these names, and the plain functions are called by theirs.
const std::vector<std::string> JNI_NAMES = {
    "JNI_OnLoad",
    "Java_com_lumostudio_wrapper_CreativeWrapper_onCopyFileToSDSuccess",
    "Java_com_lumostudio_wrapper_CreativeWrapper_onAppPaused",
    "Java_com_lumostudio_wrapper_CreativeWrapper_onAppResumed",
    "Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown",
    "Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialShown",
    "Java_com_lumostudio_library_ChartboostWrapper_onInterstitialShown",
    "Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed",
    "Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialDismissed",
    "Java_com_lumostudio_library_ChartboostWrapper_onInterstitialDismissed",
    "Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumostudio_library_AdMobBannerWrapper_onBannerLoaded",
    "Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerLoaded",
    "Java_com_lumostudio_library_KidozBannerWrapper_onBannerLoaded",
    "Java_com_lumostudio_library_AdMobBannerWrapper_onBannerNotLoaded",
    "Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerNotLoaded",
    "Java_com_lumostudio_library_KidozBannerWrapper_onBannerNotLoaded",
};

// The dynamic symbol table of the loaded library, looked up by name.
class LibraryHandle {
  public:
    // RTLD_NOLOAD gives a handle only if the library is already in the process and null otherwise,
    // so the lookup concerns the copy the tests run with. The handle counts as one more reference,
    // which the destructor gives back.
    LibraryHandle() : _handle(dlopen(engine::JavaVmHost::ownLibraryPath().c_str(), RTLD_NOW | RTLD_NOLOAD)) {}
    ~LibraryHandle() {
        if (_handle) dlclose(_handle);
    }
    // A copy would close the same handle a second time.
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;
    // Null both for an unknown name and when there is no handle, which is why the test asserts
    // loaded() first.
    void* find(const std::string& name) const { return _handle ? dlsym(_handle, name.c_str()) : nullptr; }
    bool loaded() const { return _handle != nullptr; }

  private:
    void* _handle;
};
} // namespace

TEST(ExportedSymbols, EveryBridgeFunctionAndCallbackIsInTheDynamicSymbolTable) {
    LibraryHandle library;
    ASSERT_TRUE(library.loaded()) << engine::JavaVmHost::ownLibraryPath();
    std::vector<std::string> names = JNI_NAMES;
    // Only the function names are used; the cases are not called, so the page arguments do not
    // matter here.
    for (const auto& c : bridgetest::bridgeCases("", ""))
        names.push_back(c.function);
    for (const auto& name : names)
        EXPECT_NE(library.find(name), nullptr) << name;
}

TEST(ExportedSymbols, TheLibraryDoesNotPullInTheJavaVm) {
    // On a phone the VM loads the library, not the other way round.
    std::vector<std::string> loaded;
    // The callback is a plain C function pointer, so the lambda can capture nothing and gets the
    // vector through the void pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // Building a std::string from a null pointer is undefined, so a missing name is stored
            // as an empty one.
            static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name ? info->dlpi_name : "");
            // Zero goes on to the next object; any other value would end the walk.
            return 0;
        },
        &loaded);
    bool sawLibrary = false;
    for (const auto& name : loaded) {
        EXPECT_EQ(name.find("libjvm"), std::string::npos) << name;
        sawLibrary = sawLibrary || name.find("libpupiland") != std::string::npos;
    }
    // Guards the check above: a walk that listed nothing would also find no libjvm.
    EXPECT_TRUE(sawLibrary);
}
