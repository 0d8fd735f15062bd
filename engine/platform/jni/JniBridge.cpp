/*
 * Carries the game's calls into Java over JNI and Java's calls back into the game. Going out, a
 * descriptor built from the argument alternatives and the result kind picks the Java method, the
 * arguments are converted and the result is read back; a failure gives the empty value or a null
 * object. Coming in, two native functions registered by the constructor either call a listener
 * found by its handle or post a message to the scene. The messenger is shared by all bridges of
 * the process under one mutex.
 */
#include "engine/platform/jni/JniBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/SceneMessenger.h"
#include "engine/platform/jni/JavaVmHost.h"
#include "engine/platform/jni/JniListenerRegistry.h"
#include "engine/platform/jni/JniRef.h"
#include "engine/platform/jni/JniSupport.h"
#include "engine/platform/jni/JniText.h"

#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

using jni::JniRef;
using jni::LocalFrame;
using jni::TakeJavaException;

// The Java classes must keep these names, and the first needs the static methods `dispatch`
// (native) and `create`, the second the static native `sendMessage`, with the signatures used
// below.
constexpr const char* kProxyClass = "com/vornalab/engine/NativeProxy";
constexpr const char* kMessengerClass = "com/vornalab/engine/GameMessenger";

// The Java side's one message channel into the game.
std::mutex g_messengerMutex;
// A copy, so the caller's messenger may go after SetMessenger; the world it points at must live
// until the messenger is cleared here.
std::optional<SceneMessenger> g_messenger;
// The bridge that set the messenger last. Only that one may clear it, so an older bridge destroyed
// late does not cut off a newer one. It is compared and not dereferenced.
const JniBridge* g_messengerOwner = nullptr;

// "android.app.Activity" becomes "Landroid/app/Activity;". With no type name the descriptor is
// Object's, which fits only parameters, results and fields declared as Object.
std::string ObjectDescriptor(std::string_view typeName) {
  return typeName.empty() ? std::string("Ljava/lang/Object;") : "L" + jni::JniClassName(typeName) + ";";
}

std::string ArgDescriptor(const JavaArg& arg) {
  // The case numbers are the positions of JavaArg's alternatives; a change of their order there
  // must be made here and in ToJava too.
  switch (arg.index()) {
    case 0:
      return "Ljava/lang/String;";
    case 1:
      return "[Ljava/lang/String;";
    case 2:
      return "[J";
    case 3:
      return "I";
    case 4:
      return "F";
    case 5:
      return "Z";
    default:
      return ObjectDescriptor(std::get<JavaObject>(arg).typeName());
  }
}

std::string ReturnDescriptor(const JavaReturn& returns) {
  switch (returns.kind) {
    case JavaReturn::Kind::Void:
      return "V";
    case JavaReturn::Kind::Bool:
      return "Z";
    case JavaReturn::Kind::Float:
      return "F";
    case JavaReturn::Kind::String:
      return "Ljava/lang/String;";
    case JavaReturn::Kind::StringArray:
      return "[Ljava/lang/String;";
    case JavaReturn::Kind::Object:
      return ObjectDescriptor(returns.className);
  }
  return "V";
}

// The arguments {"a", 3} with the result "V" give "(Ljava/lang/String;I)V". JNI finds a method
// only by its exact descriptor, so the declared type names of object arguments matter, not their
// runtime classes.
std::string MethodDescriptor(const JavaArgs& args, const std::string& result) {
  std::string descriptor = "(";
  for (const JavaArg& arg : args) descriptor += ArgDescriptor(arg);
  return descriptor + ")" + result;
}

// A String[] as a local reference; null with an exception pending on failure.
jobjectArray NewStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
  jclass stringClass = env->FindClass("java/lang/String");
  if (!stringClass) return nullptr;
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
  for (size_t i = 0; array && i < texts.size(); ++i) {
    jstring text = jni::NewJavaString(env, texts[i]);
    if (!text) return nullptr;
    env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
    // Released at once so that a long array does not pile up local references; the frames of the
    // callers are sized by the number of arguments, not of elements.
    env->DeleteLocalRef(text);
  }
  return array;
}

std::vector<std::string> ReadStringArray(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> texts;
  // A null array from Java reads as an empty list, so the two cannot be told apart afterwards.
  if (!array) return texts;
  const jsize length = env->GetArrayLength(array);
  for (jsize i = 0; i < length; ++i) {
    auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    texts.push_back(jni::ReadJavaString(env, text));
    env->DeleteLocalRef(text);
  }
  return texts;
}

// The argument as a JNI value; false (logged) when it cannot be made.
bool ToJava(JNIEnv* env, const JavaArg& arg, jvalue& value, const std::string& what) {
  value = jvalue{};
  // The first three cases create Java objects and go on to the exception check below the switch;
  // the others create nothing and return directly.
  switch (arg.index()) {
    case 0:
      value.l = jni::NewJavaString(env, std::get<std::string>(arg));
      break;
    case 1:
      value.l = NewStringArray(env, std::get<std::vector<std::string>>(arg));
      break;
    case 2: {
      const auto& numbers = std::get<std::vector<int64_t>>(arg);
      jlongArray array = env->NewLongArray(static_cast<jsize>(numbers.size()));
      if (array && !numbers.empty()) {
        // SetLongArrayRegion takes jlong elements, which can be a different C++ type than int64_t
        // though equally wide, so the numbers are copied rather than cast.
        std::vector<jlong> copy(numbers.begin(), numbers.end());
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
      }
      value.l = array;
      break;
    }
    case 3:
      value.i = std::get<int32_t>(arg);
      return true;
    case 4:
      value.f = std::get<float>(arg);
      return true;
    case 5:
      value.z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
      return true;
    default: {
      const auto& object = std::get<JavaObject>(arg);
      value.l = JniRef::Of(object);
      // A null JavaObject is a proper argument and goes over as Java's null. Only a handle that
      // holds something this bridge cannot turn into a reference is refused.
      if (object && !value.l) {
        log::Error("Java {} failed: the argument {} is not an object of this bridge", what, object.Describe());
        return false;
      }
      return true;
    }
  }
  // Creating a string or array can throw, for instance when memory runs out, and the Java call
  // must not be made with an exception pending.
  if (TakeJavaException(env, what)) return false;
  return value.l != nullptr;
}

bool ToJava(JNIEnv* env, const JavaArgs& args, std::vector<jvalue>& values, const std::string& what) {
  values.resize(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    // Stops at the first argument that fails, and the callers then give up the call, so Java is
    // not called with a partly filled list.
    if (!ToJava(env, args[i], values[i], what)) return false;
  }
  return true;
}

// One argument of a Java listener call, as the JavaArg alternative closest to its Java class.
JavaArg FromJava(JNIEnv* env, JavaVM* vm, jobject value) {
  // Null has no class to test, so it arrives as a null JavaObject whatever type the listener
  // method declares.
  if (!value) return JavaObject{};
  auto is = [&](const char* className) {
    jclass type = env->FindClass(className);
    const bool matches = type && env->IsInstanceOf(value, type);
    // Released at once because these tests run for each argument inside the one frame of
    // ProxyDispatch.
    env->DeleteLocalRef(type);
    return matches;
  };
  // A method ID is not a reference: it stays usable after the class reference is deleted, as long
  // as the class itself stays loaded.
  auto unbox = [&](const char* className, const char* method, const char* descriptor) {
    jclass type = env->FindClass(className);
    jmethodID id = env->GetMethodID(type, method, descriptor);
    env->DeleteLocalRef(type);
    return id;
  };
  if (is("java/lang/String")) return jni::ReadJavaString(env, static_cast<jstring>(value));
  if (is("java/lang/Integer"))
    return static_cast<int32_t>(env->CallIntMethod(value, unbox("java/lang/Integer", "intValue", "()I")));
  if (is("java/lang/Float"))
    return static_cast<float>(env->CallFloatMethod(value, unbox("java/lang/Float", "floatValue", "()F")));
  if (is("java/lang/Boolean")) {
    return env->CallBooleanMethod(value, unbox("java/lang/Boolean", "booleanValue", "()Z")) == JNI_TRUE;
  }
  if (is("[Ljava/lang/String;")) return ReadStringArray(env, static_cast<jobjectArray>(value));
  // What matched no test above, a boxed Long or a long[] included, is handed over as an object
  // under its runtime class name; Class.getName gives "[J" for a long[].
  jclass type = env->GetObjectClass(value);
  jclass classClass = env->FindClass("java/lang/Class");
  jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
  const std::string typeName = jni::ReadJavaString(env, static_cast<jstring>(env->CallObjectMethod(type, getName)));
  return JniRef::Wrap(env, vm, value, typeName);
}

// Runs on whatever thread Java calls from. The parameters after the class must agree with the
// signature registered in the constructor: a long, a String and an Object[].
void JNICALL ProxyDispatch(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  LocalFrame frame(env, 32);
  if (!frame.ok()) return;
  const std::string name = jni::ReadJavaString(env, method);
  // Java holds a number instead of a pointer, so a call that comes after the listener has gone
  // finds nothing. The shared pointer keeps a found listener alive until the call ends.
  std::shared_ptr<JavaListener> listener = jni::JniListenerRegistry::Instance().Find(handle);
  if (!listener) {
    log::Warn("Java listener call {} dropped: its native listener is gone", name);
    return;
  }
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  JavaArgs converted;
  // A null array counts as no arguments; Java's dynamic proxies give their handler null for a
  // method without parameters.
  const jsize count = args ? env->GetArrayLength(args) : 0;
  for (jsize i = 0; i < count; ++i) converted.push_back(FromJava(env, vm, env->GetObjectArrayElement(args, i)));
  // If a conversion threw, the whole call is dropped, so the listener does not see half-converted
  // arguments.
  if (TakeJavaException(env, "listener call " + name)) return;
  // Nothing native may unwind into the VM.
  try {
    listener->OnJavaCall(name, converted);
  } catch (const std::exception& e) {
    log::Error("Java listener call {} threw: {}", name, e.what());
  } catch (...) {
    log::Error("Java listener call {} threw", name);
  }
}

void JNICALL MessengerSend(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
  std::string object = jni::ReadJavaString(env, objectName);
  std::string name = jni::ReadJavaString(env, method);
  std::string argument = jni::ReadJavaString(env, text);
  // Taken after the texts are read and held through the post. Clearing the messenger therefore
  // waits for a post under way, and no later one reaches the world.
  std::lock_guard lock(g_messengerMutex);
  if (!g_messenger) {
    log::Warn("Message {} to '{}' dropped: no scene receives messages", name, object);
    return;
  }
  try {
    g_messenger->Post(std::move(object), std::move(name), std::move(argument));
  } catch (const std::exception& e) {
    log::Error("Message to the game could not be posted: {}", e.what());
  }
}

bool RegisterNatives(JNIEnv* env, const char* className, const JNINativeMethod& method) {
  LocalFrame frame(env, 4);
  jclass type = env->FindClass(className);
  // The exception check comes first: a failed lookup leaves both a null class and a pending
  // exception, and testing the class first would skip taking the exception.
  if (TakeJavaException(env, std::string("lookup of ") + className) || !type) return false;
  if (env->RegisterNatives(type, &method, 1) != JNI_OK) {
    // Registration throws NoSuchMethodError when the class has no native method of that name and
    // signature.
    TakeJavaException(env, std::string("native registration on ") + className);
    return false;
  }
  return true;
}

}  // namespace

JniBridge::JniBridge(JavaVM* vm, JniBridgeSettings settings) : vm_(vm), settings_(std::move(settings)) {
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return;
  // The casts are there because the JDK's header declares these fields as plain char*, while
  // string literals are const.
  const JNINativeMethod dispatch{const_cast<char*>("dispatch"),
                                 const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                                 reinterpret_cast<void*>(&ProxyDispatch)};
  const JNINativeMethod send{const_cast<char*>("sendMessage"),
                             const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                             reinterpret_cast<void*>(&MessengerSend)};
  // Both registrations are tried before the results are joined, so a failure of the first does not
  // keep the second from being made.
  const bool proxies = RegisterNatives(env, kProxyClass, dispatch);
  const bool messages = RegisterNatives(env, kMessengerClass, send);
  ready_ = proxies && messages;
}

JniBridge::~JniBridge() {
  std::lock_guard lock(g_messengerMutex);
  // The native functions stay registered; a message that arrives after this is logged and dropped
  // by MessengerSend.
  if (g_messengerOwner == this) {
    g_messenger.reset();
    g_messengerOwner = nullptr;
  }
}

std::unique_ptr<JniBridge> JniBridge::OverOwnVm(const std::string& classPath, JniBridgeSettings settings) {
  JavaVM* vm = jni::JavaVmHost::Get(classPath);
  if (!vm) return nullptr;
  // A bridge is returned even when its registrations failed, so a non-null result does not yet
  // mean that it is ready. The VM is shared by the process and outlives the bridge.
  return std::make_unique<JniBridge>(vm, std::move(settings));
}

void JniBridge::SetMessenger(const SceneMessenger* messenger) {
  std::lock_guard lock(g_messengerMutex);
  // A messenger set here replaces one set by another bridge; null from a bridge that is not the
  // owner changes nothing.
  if (messenger) {
    g_messenger = *messenger;
    g_messengerOwner = this;
  } else if (g_messengerOwner == this) {
    g_messenger.reset();
    g_messengerOwner = nullptr;
  }
}

JavaValue JniBridge::InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                  const JavaReturn& returns) {
  return Run(className, nullptr, method, args, returns);
}

JavaValue JniBridge::Invoke(const JavaObject& target, std::string_view method, const JavaArgs& args,
                            const JavaReturn& returns) {
  jobject object = JniRef::Of(target);
  // Java would need a class to look the method up in, so a target without a reference ends here
  // with the empty value of the expected kind.
  if (!object) {
    log::Error("Java call {} failed: the target is {}", method, target ? "not an object of this bridge" : "null");
    return EmptyJavaValue(returns.kind);
  }
  return Run({}, object, method, args, returns);
}

// Does both static and instance calls: with a null target the class comes from `className`,
// otherwise from the target itself and `className` is unused. Class, method, arguments and call
// follow in that order, with an exception check after each, since most JNI functions must not be
// called while one is pending.
JavaValue JniBridge::Run(std::string_view className, jobject target, std::string_view method, const JavaArgs& args,
                         const JavaReturn& returns) {
  const JavaValue empty = EmptyJavaValue(returns.kind);
  const std::string what = fmt::format("call {}.{}", target ? "object" : className, method);
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return empty;
  // Room for the class, the result and the converted arguments: three arguments ask for 22 local
  // references.
  LocalFrame frame(env, 16 + 2 * static_cast<int>(args.size()));
  if (!frame.ok()) return empty;

  // The target's runtime class also finds methods it inherits, so the type name in the JavaObject
  // plays no part here.
  jclass type = target ? env->GetObjectClass(target) : env->FindClass(jni::JniClassName(className).c_str());
  if (TakeJavaException(env, what) || !type) return empty;
  const std::string descriptor = MethodDescriptor(args, ReturnDescriptor(returns));
  const std::string name(method);
  // The result type is part of the match: a method that returns boolean is not found when it is
  // asked for as Void.
  jmethodID id = target ? env->GetMethodID(type, name.c_str(), descriptor.c_str())
                        : env->GetStaticMethodID(type, name.c_str(), descriptor.c_str());
  // The descriptor joins the text so that a failed lookup shows which signature was tried.
  if (TakeJavaException(env, what + descriptor) || !id) return empty;
  std::vector<jvalue> values;
  if (!ToJava(env, args, values, what)) return empty;
  const jvalue* v = values.data();

  // JNI has a separate call function for each primitive result and for void; the three reference
  // kinds share the object call after the switch.
  switch (returns.kind) {
    case JavaReturn::Kind::Void:
      target ? env->CallVoidMethodA(target, id, v) : env->CallStaticVoidMethodA(type, id, v);
      if (TakeJavaException(env, what)) return empty;
      return std::monostate{};
    case JavaReturn::Kind::Bool: {
      const jboolean answer =
          target ? env->CallBooleanMethodA(target, id, v) : env->CallStaticBooleanMethodA(type, id, v);
      // After a throw the returned number means nothing, so the check comes before it is used.
      if (TakeJavaException(env, what)) return empty;
      return answer == JNI_TRUE;
    }
    case JavaReturn::Kind::Float: {
      const jfloat answer = target ? env->CallFloatMethodA(target, id, v) : env->CallStaticFloatMethodA(type, id, v);
      if (TakeJavaException(env, what)) return empty;
      return static_cast<float>(answer);
    }
    case JavaReturn::Kind::String:
    case JavaReturn::Kind::StringArray:
    case JavaReturn::Kind::Object:
      break;
  }
  jobject answer = target ? env->CallObjectMethodA(target, id, v) : env->CallStaticObjectMethodA(type, id, v);
  if (TakeJavaException(env, what)) return empty;
  // The casts hold because the method was found by a descriptor with this very result type. The
  // value is built before the frame closes and takes `answer` with it.
  if (returns.kind == JavaReturn::Kind::String) return jni::ReadJavaString(env, static_cast<jstring>(answer));
  if (returns.kind == JavaReturn::Kind::StringArray) return ReadStringArray(env, static_cast<jobjectArray>(answer));
  // The object gets the declared type that was asked for, not its runtime class, and is passed
  // under that type in later calls.
  return JniRef::Wrap(env, vm_, answer, returns.className);
}

JavaObject JniBridge::New(std::string_view className, const JavaArgs& args) {
  const std::string what = fmt::format("construction of {}", className);
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return {};
  LocalFrame frame(env, 16 + 2 * static_cast<int>(args.size()));
  if (!frame.ok()) return {};
  jclass type = env->FindClass(jni::JniClassName(className).c_str());
  if (TakeJavaException(env, what) || !type) return {};
  // To JNI a constructor is a method named "<init>" with a void result.
  const std::string descriptor = MethodDescriptor(args, "V");
  jmethodID id = env->GetMethodID(type, "<init>", descriptor.c_str());
  if (TakeJavaException(env, what + descriptor) || !id) return {};
  std::vector<jvalue> values;
  if (!ToJava(env, args, values, what)) return {};
  jobject created = env->NewObjectA(type, id, values.data());
  if (TakeJavaException(env, what)) return {};
  return JniRef::Wrap(env, vm_, created, std::string(className));
}

JavaObject JniBridge::GetStaticObject(std::string_view className, std::string_view field, std::string_view fieldType) {
  const std::string what = fmt::format("read of {}.{}", className, field);
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return {};
  LocalFrame frame(env, 8);
  if (!frame.ok()) return {};
  jclass type = env->FindClass(jni::JniClassName(className).c_str());
  if (TakeJavaException(env, what) || !type) return {};
  // The field is matched by its declared type; naming a subclass of it, or the class of the object
  // it holds, finds nothing.
  jfieldID id = env->GetStaticFieldID(type, std::string(field).c_str(), ObjectDescriptor(fieldType).c_str());
  if (TakeJavaException(env, what) || !id) return {};
  jobject value = env->GetStaticObjectField(type, id);
  if (TakeJavaException(env, what)) return {};
  return JniRef::Wrap(env, vm_, value, std::string(fieldType));
}

void JniBridge::SetStaticField(std::string_view className, std::string_view field, const JavaArg& value) {
  const std::string what = fmt::format("write of {}.{}", className, field);
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return;
  LocalFrame frame(env, 8);
  if (!frame.ok()) return;
  jclass type = env->FindClass(jni::JniClassName(className).c_str());
  if (TakeJavaException(env, what) || !type) return;
  // The alternative of `value` must be the field's exact type: an int32_t looks for "I" and so
  // does not find a float or long field; nothing is widened.
  jfieldID id = env->GetStaticFieldID(type, std::string(field).c_str(), ArgDescriptor(value).c_str());
  if (TakeJavaException(env, what) || !id) return;
  jvalue converted;
  if (!ToJava(env, value, converted, what)) return;
  if (std::holds_alternative<bool>(value)) {
    env->SetStaticBooleanField(type, id, converted.z);
  } else if (std::holds_alternative<int32_t>(value)) {
    env->SetStaticIntField(type, id, converted.i);
  } else if (std::holds_alternative<float>(value)) {
    // Strings, arrays and objects are left, and all of them are references held in `l`.
    env->SetStaticFloatField(type, id, converted.f);
  } else {
    env->SetStaticObjectField(type, id, converted.l);
  }
  TakeJavaException(env, what);
}

JavaObject JniBridge::Implement(std::string_view interfaceName, const std::shared_ptr<JavaListener>& listener) {
  const std::string what = fmt::format("listener object for {}", interfaceName);
  if (!listener) {
    log::Error("Java {} failed: no native listener", what);
    return {};
  }
  JNIEnv* env = jni::AttachedEnv(vm_);
  if (!env) return {};
  LocalFrame frame(env, 8);
  if (!frame.ok()) return {};
  auto& registry = jni::JniListenerRegistry::Instance();
  // Registered before the proxy exists because `create` takes the handle, the number that the
  // proxy's calls bring back to ProxyDispatch.
  const int64_t handle = registry.Add(listener);
  jclass type = env->FindClass(kProxyClass);
  // Each step runs only if the one before gave something, so no JNI call follows a failed one, and
  // the single check below covers all four.
  jmethodID create = type ? env->GetStaticMethodID(type, "create", "(Ljava/lang/String;J)Ljava/lang/Object;") : nullptr;
  jstring name = create ? jni::NewJavaString(env, interfaceName) : nullptr;
  jobject proxy = name ? env->CallStaticObjectMethod(type, create, name, static_cast<jlong>(handle)) : nullptr;
  if (TakeJavaException(env, what) || !proxy) {
    // Without a proxy no call can come for this handle, so its entry is taken out again.
    registry.Remove(handle);
    return {};
  }
  // Typed as the interface, so the proxy can be passed directly to a parameter declared as that
  // listener.
  return JniRef::Wrap(env, vm_, proxy, std::string(interfaceName));
}

JavaObject JniBridge::CurrentActivity() {
  // Read anew on each call and not kept, so when Java puts another activity into the field the
  // next call gets that one.
  return GetStaticObject(settings_.activityHolder, settings_.activityField, settings_.activityType);
}

}  // namespace engine
