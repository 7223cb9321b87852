/*
 * Turns addresses into assets, templates and scenes, and finishes loads over later frames. An
 * address leads to a registered loader or to a file in a registered folder; what that yields is
 * shared through a map of weak pointers, so the holders alone keep an asset in memory.
 * Asynchronous requests queue a step, and CompleteLoads runs the steps that are due, sets the
 * outcome and then calls back. LoadNow skips the queue and acquires at once, which is how a step
 * or a builder gets what it depends on.
 */
#include "engine/assets/AssetLibrary.h"

#include <set>
#include <unordered_map>

#include "engine/assets/LoadOperation.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/JsonNode.h"

namespace Engine {
namespace {

using Status = LoadOperation::Status;

struct Folder {
    std::string name;
    std::string extension;
    std::string prefix;
    AssetLibrary::FileLoader loader;
};

/// Keeps an asset enabled. The pointers that holders get share the ownership of this.
struct Residence {
    std::shared_ptr<DataAsset> asset;
    bool isEnabled = true;

    void Disable() {
        // The exchange lets OnDisable run once at most: after DisableAll has disabled an asset,
        // the destructor of a residence that is still held does nothing more.
        if (std::exchange(isEnabled, false)) asset->OnDisable();
    }
    ~Residence() { Disable(); }
};

/// Addresses also come from save files, and must not lead out of their folder.
bool IsPlainRelativePath(std::string_view name) {
    // "icons/star" passes, while "/star" and "../star" do not. Two dots anywhere are refused, so a
    // file named "a..b" cannot be addressed either.
    return !name.empty() && name.front() != '/' && name.find("..") == name.npos;
}

}  // namespace

struct AssetLibrary::State {
    std::unordered_map<std::string, Loader> loaders;
    std::unordered_map<std::string, SceneBuilder> scenes;
    std::vector<Folder> folders;
    // An entry whose residence has expired stays until its address is acquired again or DisableAll
    // empties the map, so finding a key here does not mean that the asset is in memory.
    std::unordered_map<std::string, std::weak_ptr<Residence>> inMemory;
    std::vector<std::shared_ptr<LoadOperation>> pending;
    std::vector<Callback<std::int64_t>> sizeQuestions;

    // A loader registered for the exact address wins over the folders, which are tried in the
    // order of their registration. With folder "sprites", extension ".png" and prefix "ui/", the
    // address "ui/icons/star" leads to sprites/icons/star.png. A matching prefix without such a
    // file falls through to the next folder, and an empty function means that nothing was found.
    Loader FindLoader(const std::string& address) const {
        if (const auto found = loaders.find(address); found != loaders.end()) return found->second;
        for (const Folder& folder : folders) {
            if (!address.starts_with(folder.prefix)) continue;
            const std::string name = address.substr(folder.prefix.size());
            const auto file = App().AssetFolder() / folder.name / (name + folder.extension);
            std::error_code error;
            if (IsPlainRelativePath(name) && std::filesystem::is_regular_file(file, error)) {
                // Holds copies, as a reference into `folders` would dangle once another
                // registration makes the vector grow.
                return [loader = folder.loader, file] { return loader(file); };
            }
        }
        return {};
    }

    std::shared_ptr<DataAsset> FindInMemory(const std::string& address) const {
        const auto found = inMemory.find(address);
        const auto residence = found == inMemory.end() ? nullptr : found->second.lock();
        // Points at the asset but counts as a holder of the residence, so the last such pointer to
        // go runs OnDisable before the asset itself is let go.
        return residence ? std::shared_ptr<DataAsset>(residence, residence->asset.get()) : nullptr;
    }
};

Object& Template::Instantiate(Object& parent) const {
    Object& object = parent.CreateInactive(_address);
    try {
        _builder(object);
    } catch (...) {
        // A builder that throws leaves a half-built child under the parent, so that is removed
        // before the fault travels on.
        object.DestroyNow();
        throw;
    }
    object.SetActive(true);
    return object;
}

// Only a DataError becomes null; any other exception still reaches the caller.
Object* Template::TryInstantiate(Object& parent) const {
    try {
        return &Instantiate(parent);
    } catch (const DataError& fault) {
        Log::Error("[Assets] Could not make {}: {}", _address, fault.what());
        return nullptr;
    }
}

AssetLibrary::AssetLibrary() : _state(std::make_unique<State>()) {}
AssetLibrary::~AssetLibrary() = default;

// Replaces an earlier loader for the address, but an asset already in memory is still handed out
// until its last holder lets go.
void AssetLibrary::Register(const std::string& address, Loader loader) {
    _state->loaders[address] = std::move(loader);
}

void AssetLibrary::RegisterTemplate(const std::string& address, Template::Builder builder) {
    Register(address, [builder = std::move(builder)] { return std::make_shared<Template>(builder); });
}

void AssetLibrary::RegisterScene(const std::string& address, SceneBuilder builder) {
    _state->scenes[address] = std::move(builder);
}

void AssetLibrary::RegisterFolder(std::string folder, std::string extension, std::string prefix, FileLoader loader) {
    _state->folders.push_back({std::move(folder), std::move(extension), std::move(prefix), std::move(loader)});
}

bool AssetLibrary::Contains(const std::string& address) const {
    // Finds a loader without running it, so true does not promise that the asset can be read.
    return _state->scenes.contains(address) || _state->FindLoader(address);
}

std::vector<std::string> AssetLibrary::List(std::string_view folderName) const {
    // The set sorts the addresses and merges those that several registrations of one folder have
    // in common.
    std::set<std::string> addresses;
    for (const Folder& folder : _state->folders) {
        if (folder.name != folderName) continue;
        const auto top = App().AssetFolder() / folder.name;
        std::error_code error;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top, error)) {
            const std::string name = entry.path().lexically_relative(top).generic_string();
            if (!name.ends_with(folder.extension)) continue;
            // With prefix "ui/" and extension ".png", "icons/star.png" loses its last 4 of 14
            // characters and becomes "ui/icons/star", the address that FindLoader maps back to the
            // file.
            addresses.insert(folder.prefix + name.substr(0, name.size() - folder.extension.size()));
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::shared_ptr<DataAsset> AssetLibrary::Acquire(const std::string& address) {
    if (auto asset = _state->FindInMemory(address)) return asset;
    const Loader loader = _state->FindLoader(address);
    if (!loader) throw DataError(fmt::format("there is no asset \"{}\"", address));
    // Reached only when the asset is not in memory. A loader that returns null is treated like a
    // damaged asset.
    auto asset = _faults.isDamaged && _faults.isDamaged(address) ? nullptr : loader();
    if (!asset) throw DataError(fmt::format("the asset \"{}\" cannot be read", address));

    const auto residence = std::make_shared<Residence>();
    residence->asset = std::move(asset);
    residence->asset->_address = address;
    // Entered before OnEnable runs, so that an asset which acquires its own address there,
    // directly or through another asset, finds itself and is not loaded again without end.
    _state->inMemory[address] = residence;
    residence->asset->OnEnable();
    return {residence, residence->asset.get()};
}

void AssetLibrary::ThrowWrongKind(const std::string& address) {
    throw DataError(fmt::format("the asset \"{}\" is of another kind", address));
}

LoadHandle AssetLibrary::Start(const std::string& address, std::function<bool(LoadOperation&)> step) {
    const auto operation = std::make_shared<LoadOperation>();
    operation->address = address;
    // A load started in frame 100 is first tried in frame 101, even if CompleteLoads still runs in
    // frame 100. That leaves the caller time to bind its callback.
    operation->dueFrame = App().FrameNumber() + (_faults.shuffleCompletions ? App().Random().Int(1, 9) : 1);
    operation->step = std::move(step);
    _state->pending.push_back(operation);
    return LoadHandle(operation);
}

LoadHandle AssetLibrary::Load(const std::string& address) {
    // Asked before the lookup in memory, so a forced failure also strikes an asset that is already
    // loaded.
    if (auto refused = Refuse(address)) return *refused;
    if (auto asset = _state->FindInMemory(address)) {
        const auto operation = std::make_shared<LoadOperation>();
        operation->status = Status::Succeeded;
        operation->asset = std::move(asset);
        return LoadHandle(operation);
    }
    return Start(address, [this](LoadOperation& operation) {
        // The step may run on several frames. Keeping the asset in the operation means it is
        // acquired once and stays held while it gets ready.
        if (!operation.asset) operation.asset = Acquire(operation.address);
        // While frames are drawn, a picture is handed over once it is decoded, so that its first draw holds none up.
        return !App().IsDrawing() || operation.asset->IsReady();
    });
}

LoadHandle AssetLibrary::InstantiateAsync(const std::string& address, Object& parent) {
    if (auto refused = Refuse(address)) return *refused;
    return Start(address, [this, parent = Ref(parent)](LoadOperation& operation) {
        // If the parent is gone by now, nothing is built, and the load succeeds with a null
        // Instance. The template is held only for this statement, unless someone else holds it
        // too.
        if (parent) operation.instance = LoadNow<Template>(operation.address)->Instantiate(*parent);
        return true;
    });
}

LoadHandle AssetLibrary::LoadScene(const std::string& address, Activation activation) {
    if (auto refused = Refuse(address)) return *refused;
    return Start(address, [this, activation, since = std::uint64_t(0)](LoadOperation& operation) mutable {
        if (!operation.scene) {
            // Read before the builder runs, so that the wait below covers the textures prepared
            // from here on.
            since = App().GetGraphics().TexturesPrepared();
            const auto builder = _state->scenes.find(operation.address);
            if (builder == _state->scenes.end()) throw DataError("there is no such scene");
            if (_faults.isDamaged && _faults.isDamaged(operation.address)) throw DataError("it cannot be read");
            // Stored before the builder runs, because CompleteLoads unloads the scene it finds in
            // the operation when the builder throws.
            operation.scene = App().Scenes().CreateScene(operation.address);
            builder->second(*operation.scene);
        }
        // This way does not wait for textures; only a deferred scene stays pending for them, and
        // it is left for the caller to activate.
        if (activation == Activation::OnLoad) {
            operation.scene->Activate();
            return true;
        }
        // What other scenes still have on the way is theirs to wait for.
        return !App().IsDrawing() || App().GetGraphics().AwaitTextures(since);
    });
}

std::optional<LoadHandle> AssetLibrary::Refuse(const std::string& address) {
    if (!_faults.failLoad || !_faults.failLoad(address)) return std::nullopt;
    // Goes through the queue like any load, so the failure is logged and arrives on a later frame,
    // as a real one would.
    return Start(address, [](LoadOperation&) -> bool { throw DataError("it was made to fail"); });
}

void AssetLibrary::GetDownloadSize(const std::string&, Callback<std::int64_t> answer) {
    _state->sizeQuestions.push_back(std::move(answer));
}

void AssetLibrary::CompleteLoads() {
    for (const auto& answer : std::exchange(_state->sizeQuestions, {})) answer(_faults.downloadSize);

    // The list is taken out first, since steps and callbacks may start further loads. Those land
    // in the fresh list, beside the operations put back below, and wait for the next call.
    for (const auto& operation : std::exchange(_state->pending, {})) {
        // Released while it waited, so it is dropped without running its step.
        if (operation->status != Status::Pending) continue;
        Status outcome = Status::Succeeded;
        try {
            if (App().FrameNumber() < operation->dueFrame || !operation->step(*operation)) {
                _state->pending.push_back(operation);
                continue;
            }
        } catch (const std::exception& fault) {
            Log::Error("[Assets] Could not load {}: {}", operation->address, fault.what());
            if (operation->scene) App().Scenes().Unload(*operation->scene);
            outcome = Status::Failed;
        }
        // The step itself may have led to a release of the handle, which must not be overwritten
        // with an outcome.
        if (operation->status == Status::Released) continue;
        // Set before the callbacks run, so that they see a finished load, and so that OnCompleted
        // called from within one answers at once.
        operation->status = outcome;
        operation->completed.Raise(LoadHandle(operation));
        // A callback may hold a copy of this handle, and the two would otherwise keep each other
        // alive.
        operation->completed.Clear();
    }
}

void AssetLibrary::DisableAll() {
    // Loads still waiting are dropped without a callback.
    _state->pending.clear();
    // Emptied before the loop, so that an OnDisable which acquires an asset does not change the
    // map being walked.
    for (const auto& [address, held] : std::exchange(_state->inMemory, {})) {
        if (const auto residence = held.lock()) residence->Disable();
    }
}

}  // namespace Engine
