#pragma once

#include "assets/ResourceKeys.h"
#include "assets/loading/Resource.h"
#include "engine/core/Enum.h"

#include <optional>
#include <span>
#include <string>

namespace vesper {
enum class BGMType;
enum class MagicType;
}  // namespace vesper

/// The registry of the game's fixed content: the address of each key, loading by key or address, and sound.
namespace vesper::R {

class Group;

namespace Scene {
constexpr const char* assetBundlePrefix = "scenes:";
constexpr const char* Init = "Init";
constexpr const char* Title = "scenes:Title";
constexpr const char* Home = "scenes:Home";
constexpr const char* WorldMap = "scenes:WorldMap";
constexpr const char* Dungeon = "scenes:Dungeon";
}  // namespace Scene

namespace AssetBundle {
constexpr const char* commons = "commons";
constexpr const char* locale = "locale";
}  // namespace AssetBundle

/// The folder under which a bundle files its assets; empty for most.
std::string getAssetBundleRoot(std::string_view name);
/// "commons" as "commons:Assets/AssetBundles/Commons/".
std::string applyAssetBundleRoot(std::string_view name);
/// The language's code in lower case.
std::string getVariant();
/// "locale" as "locale.ja", say.
std::string applyVariant(std::string_view name);

void addGroup(const std::type_info& keyType, const Group& group);
std::optional<std::string> getPath(const std::type_info& keyType, int key);
std::string getDefaultRoot(const std::type_info& keyType, bool hasExtension);

/// Gives the keys of an enum their addresses, in place of any they had.
template <class Key>
void addGroup(const Group& group) {
    addGroup(typeid(Key), group);
}
template <class Key>
std::optional<std::string> getPath(Key key) {
    return getPath(typeid(Key), static_cast<int>(key));
}

template <class Key>
std::string getDefaultRoot(bool hasExtension) {
    return getDefaultRoot(typeid(Key), hasExtension);
}

std::string getBackgroundSpritePath(std::string_view name);
std::string getEndingSpritePath(std::string_view name);
std::string getTarotSpritePath(std::string_view path);
std::string getEnemySpritePath(std::string_view path);

/// What the loading operations take: the text of an address, or one of the keys.
class Address {
public:
    Address(std::string path) : _path(std::move(path)) {}
    Address(const char* path) : _path(path) {}
    template <class Key>
        requires std::is_enum_v<Key>
    Address(Key key) : Address(typeid(Key), static_cast<int>(key), enumName(key)) {}

    /// Absent for a key that has none, which has been logged.
    const std::optional<std::string>& path() const { return _path; }

private:
    Address(const std::type_info& keyType, int key, std::string_view keyName);

    std::optional<std::string> _path;
};

// A temporary asset serves one screen: it leaves the cache when the next game scene starts, at the latest.

AssetPtr<> load(const Address& address, ResourceType type, bool caching, bool temporary);
ResourceResult loadAsync(const Address& address, ResourceType type, bool caching, bool temporary);

/// An `AssetPtr<T>`, or a `TemplateOf<T>` when `T` is a component.
template <class T>
Resource<T> load(const Address& address, bool caching = true, bool temporary = false) {
    return toResource<T>(load(address, ResourceType::of<T>(), caching, temporary));
}

template <class T>
ResourceResultOf<T> loadAsync(const Address& address, bool caching = true, bool temporary = false) {
    return ResourceResultOf<T>(loadAsync(address, ResourceType::of<T>(), caching, temporary));
}

template <class T>
Ref<T> instantiate(const Address& address, Ref<Object> parent = nullptr, bool caching = true, bool temporary = false) {
    return load<T>(address, caching, temporary).instantiate(std::move(parent));
}

/// Does nothing for an address that was not loaded as temporary.
void unloadTemporaryResource(const std::string& address);
void unloadTemporaryResources();

/// The effects that every battle can show, and those that a magic adds (none for `Invalid`).
std::span<const Effect> commonEffects();
std::span<const Effect> getMagicEffects(MagicType type);
/// Whether the effect may be mirrored for the player's side.
bool canTurnOver(Effect effect);
std::optional<SE> getEffectSE(Effect effect);

void playSE(SE type, float volume = 1);
/// The name of a key, or else of a clip among the sound effects.
void playSE(std::string_view name, float volume = 1);
void playBGM(BGMType type, float volume = 1);
/// A `fadeDuration` of 0 means the player's own.
void playBGM(BGM type, bool looping = true, float fadeDuration = 0, float volume = 1);
void playBGM(BGM intro, BGM loop, bool looping = true, float fadeDuration = 0, float volume = 1);

// Volumes are in decibels.

float seVolume();
void setSeVolume(float volume);
float bgmVolume();
void setBgmVolume(float volume);
float getVolume(bool isSE);
void setVolume(float volume, bool isSE);
void restoreSoundConfig();
void saveSoundConfig();

}  // namespace vesper::R
