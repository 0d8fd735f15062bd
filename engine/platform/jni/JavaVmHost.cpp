#include "engine/platform/jni/JavaVmHost.h"

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

// GCC says it builds with AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define QUELLMARK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLMARK_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(QUELLMARK_ADDRESS_SANITIZER)
// The JVM keeps what it allocates for itself until the process ends; those blocks are not ours to
// free. Only allocations made through HotSpot's own allocator entry points are excused. (This is
// the link's one list: the desktop window's session-bus library, which SDL opens and libdbus
// never frees, is excused here too.)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:os::malloc\n"
         "leak:os::realloc\n"
         "leak:os::strdup\n"
         "leak:libdbus-1.so\n";
}
#endif

namespace engine::jni {

JavaVM* JavaVmHost::Get(const std::string& classPath) {
  static std::mutex mutex;
  static bool tried = false;
  static JavaVM* vm = nullptr;
  static std::string startedWith;
  std::lock_guard lock(mutex);
  if (tried) {
    if (vm && classPath != startedWith) {
      log::Warn("Java VM already runs with class path '{}'; '{}' is not used", startedWith, classPath);
    }
    return vm;
  }
  tried = true;
  std::vector<std::string> options = {
      "-Djava.class.path=" + classPath,
      "-Xrs",              // leave the process's signals to the game
      "-Xmx128m",          // the stand-ins need little; several test processes share the machine
      "-XX:+UseSerialGC",  // no GC worker threads
      "-Djava.awt.headless=true",
  };
  std::vector<JavaVMOption> vmOptions;
  for (std::string& option : options) vmOptions.push_back(JavaVMOption{option.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) {
    log::Error("Java VM could not be started (error {})", result);
    vm = nullptr;
    return nullptr;
  }
  startedWith = classPath;
  return vm;
}

}  // namespace engine::jni
