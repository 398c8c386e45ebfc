#pragma once

#include <functional>

namespace kitchen {

class BaseFridgeContainer;
class Cuttable;

// What the spawners ask of a fridge.
class IFridge {
public:
    virtual ~IFridge() = default;
    // The compartment that owns the ingredient, or none.
    virtual BaseFridgeContainer* FindIngredientContainer(const Cuttable* ingredient) const = 0;
    // Play the opening or closing animation, then call back (the callback may be none).
    virtual void Open(std::function<void()> callback) = 0;
    virtual void Close(std::function<void()> callback) = 0;
};

}  // namespace kitchen
