#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A UI label: a string drawn in the graphic's colour at a font size. Nothing
// is rasterised: its mesh is one quad over the rectangle while the string
// is not empty, and none when it is.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float GetFontSize() const { return fontSize_; }
    void SetFontSize(float size);

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

private:
    std::string text_;
    float fontSize_ = 14.0f;
};

}  // namespace engine
