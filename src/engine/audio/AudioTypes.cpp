/*
 * Registers the audio component, and a loader that builds a clip from its stored bytes under the
 * clip's own kind.
 */
#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Bundle.h"

namespace vesper {

void registerAudioTypes(TypeRegistry& types) {
    types.components<AudioSource>();
    types.loader(AudioClip::kind,
                 [](const AssetSource& source) { return std::make_shared<AudioClip>(source.bytes()); });
}

}  // namespace vesper
