/*
 * Keeps a single component of type `T` reachable through state that the app shares per `T`.
 * `Instance` returns the stored reference, and when that is empty it searches the scenes, then
 * creates an object in the lasting scene. `OnCreate` settles which component stays: a newcomer
 * that finds another destroys itself, otherwise the instance is moved under the lasting root and
 * registered. Once a component that is not a duplicate is destroyed, `Instance` gives null from
 * then on.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>

#include "core/Core.h"
#include "engine/scene/SceneTree.h"

namespace Kelvara {

/// Base of a component `T` of which there is only ever one.
template <class T>
class Singleton : public Component {
public:
    // When false, the object stays where it is in its scene, and `OnCreate` does not call
    // `OnRegistration`.
    bool _dontDestroyOnLoad = true;

    /// Finds the one `T`, or makes it. Null once it has been destroyed.
    static T* Instance() {
        Statics& statics = App().Shared<Statics>();
        if (statics.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                FullName());
            return nullptr;
        }

        // Held across both the test and `FindOrCreate`, so that two callers cannot each find the
        // reference empty and make their own.
        const std::scoped_lock lock(statics._lock);
        if (!statics._instance) statics._instance = FindOrCreate();
        return statics._instance.Get();
    }

    static bool HasInstance() { return bool(App().Shared<Statics>()._instance); }

protected:
    virtual void OnRegistration() = 0;

    void OnCreate() override {
        if (App().Scenes().FindAll<T>().size() > 1) {
            Log::Info(
                "[Singleton] More than one singleton exists in this Scene. Destroying the newer one called '{}'. You "
                "may wish to set up a Bootstrapper Scene so this does not occur.",
                Name());
            // Must come before `DestroyNow`, because `OnDestroy` reads it to tell a duplicate from
            // the real instance.
            _isDuplicate = true;
            GetObject().DestroyNow();
            // Only shared state is touched after the object's destruction, none of this
            // component's own members.
            App().Shared<Statics>()._instance = FindFirst();
        } else if (_dontDestroyOnLoad) {
            Object& lasting = App().Scenes().LastingScene().Root();
            if (T* instance = Instance(); instance && instance->GetObject().Parent() != &lasting) {
                instance->GetObject().SetParent(lasting);
            }
            OnRegistration();
        }
    }

    void OnDestroy() override {
        // Throwing a duplicate out must not lock the real one away.
        if (!_isDuplicate) App().Shared<Statics>().applicationIsQuitting = true;
    }

private:
    struct Statics {
        Ref<T> _instance;
        /// Recursive, because the instance asks for itself while it is being made.
        std::recursive_mutex _lock;
        bool applicationIsQuitting = false;
    };

    static std::string FullName() {
        // `__cxa_demangle` returns memory from `malloc`, hence `std::free` as the deleter. It
        // returns null on failure, and the raw type name is used then.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), &std::free);
        return name ? name.get() : typeid(T).name();
    }

    static T* FindFirst() {
        const auto all = App().Scenes().FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    static T* FindOrCreate() {
        if (App().Scenes().FindAll<T>().size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        }
        if (T* found = FindFirst()) return found;

        Object& object = App().Scenes().LastingScene().Create("(singleton) " + FullName());
        T& made = object.Add<T>();
        Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                  FullName(), object._name);
        return &made;
    }

    bool _isDuplicate = false;
};

}  // namespace Kelvara
