#pragma once

#include <utility>

#include "engine/prefs/prefs_storage.h"

namespace engine {

// Keeps the entries in memory; for tests. Counts the flushes it receives.
class MemoryPrefsStorage : public PrefsStorage {
public:
    MemoryPrefsStorage() = default;
    explicit MemoryPrefsStorage(PrefsEntries contents) : contents_(std::move(contents)) {}

    PrefsEntries LoadAll() override { return contents_; }
    bool WriteAll(const PrefsEntries& entries) override {
        contents_ = entries;
        ++flushCount_;
        return true;
    }

    // What the last flush (or the preset) left here.
    const PrefsEntries& Contents() const { return contents_; }
    int FlushCount() const { return flushCount_; }

private:
    PrefsEntries contents_;
    int flushCount_ = 0;
};

}  // namespace engine
