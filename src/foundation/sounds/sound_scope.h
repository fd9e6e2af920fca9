#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/audio/audio_source.h"

namespace ovelin::foundation {

/// The loan of an audio source. When it ends, the source goes to the back of its queue of idle
/// ones.
class SoundScope {
public:
    using Queue = std::deque<Handle<AudioSource>>;

    SoundScope(AudioSource& source, std::shared_ptr<Queue> freeSources)
        : _source(source), _freeSources(std::move(freeSources)) {}
    SoundScope(SoundScope&& other) noexcept
        : _source(std::exchange(other._source, nullptr)),
          _freeSources(std::move(other._freeSources)) {}
    ~SoundScope() { Dispose(); }

    /// Null once the loan has ended or the source has been destroyed.
    AudioSource* Source() const { return _source.Get(); }

    void Dispose() {
        if (_source) _freeSources->push_back(std::exchange(_source, nullptr));
    }

private:
    Handle<AudioSource> _source;
    std::shared_ptr<Queue> _freeSources;
};

} // namespace ovelin::foundation
