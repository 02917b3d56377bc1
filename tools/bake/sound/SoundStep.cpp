/*
 * Renders the listed sounds in parallel, one job at a time per worker, and adds their clips to the
 * bake by way of its cache.
 */
#include "bake/Steps.h"
#include "bake/sound/Sounds.h"

namespace vesper::bake {

void bakeSounds(Bake& bake) {
    const std::vector<SoundJob> jobs = listSounds(bake.contentDir());
    bake.parallelFor(jobs.size(), [&](std::size_t index) {
        const SoundJob& job = jobs[index];
        std::vector<std::string> clips;
        for (std::size_t clip = 0; clip < job.addresses.size(); ++clip) {
            const auto render = [&] {
                // One rendering yields the clips of the whole job, so later calls pick from the
                // first result.
                if (clips.empty()) clips = renderSound(job);
                return clips[clip];
            };
            const std::string& address = job.addresses[clip];
            bake.add(Bake::builtIn, "audio", address, bake.cached(address + job.fingerprint, render));
        }
    });
}

}  // namespace vesper::bake
