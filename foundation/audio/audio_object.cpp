/*
 * Ends a sound's hold on its pooled source; the clip is dropped before the hand-back, so the pool
 * does not keep it referenced.
 */
#include "foundation/audio/audio_object.h"

#include "engine/core/game_object.h"
#include "foundation/pools/pool_extension.h"

namespace kitchen {

void AudioObject::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    if (engine::AudioSource* source = audioSource.Get()) {
        source->Stop();
        source->SetClip(nullptr);
        OstrelPoolManager::PoolExtension::ReturnToPoolOrDestroy(source->GetGameObject());
    }
    audioSource = nullptr;
}

}  // namespace kitchen
