#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"

namespace Engine {

/// A recipe for an object tree.
class Template final : public DataAsset {
public:
    using Builder = std::function<void(Object&)>;
    explicit Template(Builder builder) : _builder(std::move(builder)) {}

    /// For builders: builds a child of `parent`, named after the template, while inactive, and then activates it.
    /// Throws `DataError` when something that the template is made of is missing or damaged.
    Object& Instantiate(Object& parent) const;
    /// The same for a running scene, where nothing would catch that: the fault is logged, and the result is null.
    Object* TryInstantiate(Object& parent) const;

private:
    Builder _builder;
};

/// Finds assets, templates and scenes by address, and shares each asset between its holders.
/// A loader or builder reports a fault by throwing; the library logs it as an error and fails the load.
class AssetLibrary final {
public:
    using Loader = std::function<std::shared_ptr<DataAsset>()>;
    using FileLoader = std::function<std::shared_ptr<DataAsset>(const std::filesystem::path&)>;
    using SceneBuilder = std::function<void(Scene&)>;

    AssetLibrary();
    ~AssetLibrary();

    void Register(const std::string& address, Loader loader);
    void RegisterTemplate(const std::string& address, Template::Builder builder);
    void RegisterScene(const std::string& address, SceneBuilder builder);
    /// Gives the file `folder`/NAME`extension`, under the app's asset folder, the address `prefix`NAME.
    void RegisterFolder(std::string folder, std::string extension, std::string prefix, FileLoader loader);

    bool Contains(const std::string& address) const;
    /// Every address that a registered folder holds, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// Completes on a later frame, or at once when the asset is in memory.
    LoadHandle Load(const std::string& address);

    /// For builders and loaders: the asset, now. Throws `DataError` when it is missing, damaged or no `T`.
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& address) {
        auto asset = std::dynamic_pointer_cast<T>(Acquire(address));
        if (!asset) ThrowWrongKind(address);
        return asset;
    }

    /// Loads a template and makes one of it under `parent`.
    LoadHandle InstantiateAsync(const std::string& address, Object& parent);

    enum class Activation { OnLoad, Deferred };
    /// Adds the scene to those loaded. A deferred one waits for `Scene::Activate`.
    LoadHandle LoadScene(const std::string& address, Activation activation);

    /// Answers, on a later frame, how many bytes must be fetched before `address` can load.
    void GetDownloadSize(const std::string& address, Callback<std::int64_t> answer);

    /// Ways for a test to make loading go badly.
    struct Faults {
        /// Asked once for every `Load`, `InstantiateAsync` and `LoadScene`; true fails it.
        std::function<bool(const std::string& address)> failLoad;
        /// Asked whenever an asset or a scene is about to be read, `LoadNow` included; true has it turn out damaged.
        std::function<bool(const std::string& address)> isDamaged;
        /// Loads take a random few frames, so that they complete in any order.
        bool shuffleCompletions = false;
        /// Everything ships with the app, so only a test has something to download.
        std::int64_t downloadSize = 0;
    } _faults;

    // Run by `Application`.
    void CompleteLoads();
    void DisableAll();

private:
    struct State;

    std::shared_ptr<DataAsset> Acquire(const std::string& address);
    [[noreturn]] static void ThrowWrongKind(const std::string& address);
    /// A load that is bound to fail, when a test asks for one.
    std::optional<LoadHandle> Refuse(const std::string& address);
    LoadHandle Start(const std::string& address, std::function<bool(LoadOperation&)> step);

    std::unique_ptr<State> _state;
};

}  // namespace Engine
