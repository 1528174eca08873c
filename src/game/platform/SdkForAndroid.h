#pragma once
// Posts the game's values to the host activity as Java objects: a map becomes a
// java.util.HashMap, a list a java.util.ArrayList, a text a java.lang.String and each
// number, boolean and character its boxed Java class, nested to any depth. The bridge
// posts every analytics event through it; posting never fails for the caller.

#include <jni.h>

#include <memory>
#include <string>

#include "engine/java/JavaRef.h"
#include "engine/java/JavaValue.h"
#include "game/platform/SdkRecvHandle.h"
#include "game/platform/SdkValue.h"

namespace game {

class SdkForAndroid {
public:
    /// The engine's Java player class, whose static field holds the activity.
    static constexpr const char* CLASS_MAINACTIVITY = "com.splitstone.engine.SplitstonePlayer";
    /// That field and its JNI type.
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";
    static constexpr const char* CURRENT_ACTIVITY_SIG = "Ljava/lang/Object;";
    static constexpr const char* m_dictStringObjSig = "(Ljava/lang/String;Ljava/lang/Object;)Ljava/lang/Object;";
    static constexpr const char* m_dictObjObjSig = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
    static constexpr const char* m_listObjSig = "(Ljava/lang/Object;)Z";

    /// The instance, made on first use; it reads the activity then.
    static SdkForAndroid& Instance();

    /// Makes the receiver for the host's JSON messages.
    void Init();
    /// Calls the activity's method `className` with `obj` converted, or with no argument
    /// when `obj` is empty. Every failure is logged by the Java layer and dropped here.
    void SdkCommonPost(const std::string& className, const SdkValue& obj = {});
    /// Hands a non-empty JSON text to the receiver (ignored before Init).
    void SdkCommonGet(const std::string& jsonInfo);

    /// One value as a Java object (collections filled, already converted objects unchanged).
    engine::JavaRef convertObj(const SdkValue& obj);
    /// Fills the Java map `javaObj` from a map with text keys.
    void handleMapKeyString(const engine::JavaRef& javaObj, const SdkStringMap& map);
    /// Fills the Java map `javaObj` from a map with keys of any kind.
    void handleMap(const engine::JavaRef& javaObj, const SdkObjectMap& map);
    /// Fills the Java list `javaObj` in order.
    void handleList(const engine::JavaRef& javaObj, const SdkList& list);
    /// The java.lang class a value of this kind becomes ("Integer", "String", ... "Object").
    static std::string getObjType(const SdkValue& value);
    /// `valueObj` wrapped in a new object of `value_str` ("java.lang.Integer"); a Java
    /// object is returned as it is.
    engine::JavaRef convertJavaObject(const std::string& value_str, const SdkValue& valueObj);
    /// Calls `method` on `androidObj` with raw arguments through the call for `returnType`.
    void AndroidCallMethod(const engine::JavaRef& androidObj, jmethodID method, const jvalue* args,
                           engine::EJavaType returnType);

    /// The activity read when the instance was made (null off Android or without a VM).
    const engine::JavaRef& Activity() const { return m_androidJo; }
    /// The receiver (nullptr before Init).
    SdkRecvHandle* Handle() const { return m_handle.get(); }

private:
    SdkForAndroid();

    engine::JavaRef m_androidJo;
    std::unique_ptr<SdkRecvHandle> m_handle;
};

} // namespace game
