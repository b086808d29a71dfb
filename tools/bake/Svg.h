#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Source.h"

struct _xmlDoc;

namespace bake {

/// An SVG source whose symbols are rendered one by one. An instance belongs to one thread.
class Svg {
public:
    struct Symbol {
        std::string id;
        std::string label;  ///< The value of the attribute that the symbol was found by.
        Rect viewBox;
    };

    explicit Svg(fs::path file);

    /// Makes the definitions of another file visible here. Where ids clash, this file's own win.
    void include(const fs::path& other);

    /// Adds SVG elements, given as text, to the definitions.
    void define(const std::string& markup);

    /// The symbols that carry `attribute`, in document order.
    std::vector<Symbol> symbolsWith(const char* attribute);

    /// One picture for each symbol, of the size of its view box.
    std::vector<Bitmap> render(const std::vector<Symbol>& symbols) const;

    /// One picture of `area` for each piece of markup, which may refer to anything in the document.
    std::vector<Bitmap> renderScenes(const std::vector<std::string>& scenes, const Rect& area);

    /// The document as one picture.
    Bitmap renderWhole() const;

private:
    fs::path file_;
    std::shared_ptr<_xmlDoc> document_;
};

}  // namespace bake
