#pragma once

namespace kitchen {

// Something loadable that caches what it loaded.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual Asset* Copy() { return this; }
};

}  // namespace kitchen
