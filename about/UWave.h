#pragma once
// The splash's wave component: it owns its wave image and says when it plays.
#include <functional>

#include "WaveData.h"

class TWave {
public:
    explicit TWave(WaveOutput* output = nullptr) : data_(output) {}
    TWave(const TWave&) = delete;
    TWave& operator=(const TWave&) = delete;

    TWaveData& WaveData() { return data_; }
    const TWaveData& WaveData() const { return data_; }
    // Copies the content; the owned holder is never replaced.
    void setWaveData(const TWaveData* source) { data_.Assign(source); }
    void setOutput(WaveOutput* output) { data_.setOutput(output); }

    // Called with this component before every sound it starts.
    std::function<void(TWave*)> OnPlay;

    void Play();

private:
    TWaveData data_;
};
