/*
 * Parses SVG with libxml, edits the tree, and draws it with librsvg into bitmaps. The two
 * libraries share no tree, so the edited document is written out as text and parsed again by the
 * renderer. The usual path is to construct, include or define extra elements, collect symbols by
 * an attribute, and render them. Collecting gives nameless symbols an id in the tree, and
 * rendering depends on those ids.
 */
#include "Svg.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Document = std::shared_ptr<xmlDoc>;
using Renderer = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// Takes over a text that libxml allocated.
std::string adopt(xmlChar* text) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A missing attribute and an empty one both read as "". Where the difference matters, `xmlHasProp`
// has to be asked.
std::string attributeOf(xmlNode* node, const char* name) {
    return adopt(xmlGetProp(node, xml(name)));
}

bool isNamed(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, xml(name));
}

xmlNode* rootOf(const Document& document) {
    return xmlDocGetRootElement(document.get());
}

// A parent is visited before its children, which gives document order.
void forEachElement(xmlNode* node, const std::function<void(xmlNode*)>& visit) {
    visit(node);
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        forEachElement(child, visit);
    }
}

Document parse(const std::string& text, const fs::path& file) {
    static std::once_flag started;
    // libxml has to be initialised once before several threads parse, and sources are parsed in
    // parallel.
    std::call_once(started, xmlInitParser);
    // Nothing is fetched from the network, and errors are not printed, since the last one is
    // turned into an exception below.
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        if (!error || !error->message) throw SourceError(file, "is not XML");
        const std::string message = error->message;
        // libxml ends its messages with a line break, so only the first line is kept.
        throw SourceError(file, "line " + std::to_string(error->line) + ": " + message.substr(0, message.find('\n')));
    }
    if (!isNamed(rootOf(document), "svg")) throw SourceError(file, "the root element must be <svg>");
    return document;
}

std::string lineOf(xmlNode* node) {
    return "line " + std::to_string(xmlGetLineNo(node)) + ": ";
}

Rect viewBoxOf(xmlNode* node, const fs::path& file) {
    std::istringstream in(attributeOf(node, "viewBox"));
    Rect box;
    std::string rest;
    // Reading into `rest` must fail, which refuses a fifth value as in "0 0 32 32 5". Numbers
    // separated by commas are refused too.
    if (!(in >> box.x >> box.y >> box.width >> box.height) || in >> rest || box.width < 1 || box.height < 1) {
        throw SourceError(file, lineOf(node) + "needs a viewBox of four whole numbers");
    }
    return box;
}

// The renderer skips a dangling reference in silence, which would leave a hole in the picture.
void checkReferences(xmlNode* root, const fs::path& file) {
    std::set<std::string> ids;
    // All ids are gathered first, because a reference may point to an element further down.
    forEachElement(root, [&](xmlNode* node) { ids.insert(attributeOf(node, "id")); });
    forEachElement(root, [&](xmlNode* node) {
        for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            const std::string value = adopt(xmlNodeListGetString(node->doc, attribute->children, 1));
            std::string id;
            // The attribute name carries no prefix here, so this matches xlink:href as well.
            if (xmlStrEqual(attribute->name, xml("href")) && value.starts_with('#')) {
                id = value.substr(1);
            } else if (const auto url = value.find("url(#"); url != std::string::npos) {
                // In "url(#glow)" the id starts 5 characters after the match and ends before the
                // bracket: 9 - 0 - 5 = 4 characters, "glow".
                id = value.substr(url + 5, value.find(')', url) - url - 5);
            }
            if (!id.empty() && !ids.contains(id)) throw SourceError(file, lineOf(node) + "nothing has the id " + id);
        }
    });
}

// Takes ownership of `error`, which may be null. The message is copied into the exception before
// the error is freed.
[[noreturn]] void fail(GError* error, const fs::path& file) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw SourceError(file, error ? error->message : "cannot be rendered");
}

Renderer load(const Document& document, const fs::path& file) {
    checkReferences(rootOf(document), file);
    xmlChar* dump = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &dump, &size);
    const std::string text = adopt(dump);
    GError* error = nullptr;
    Renderer renderer(rsvg_handle_new_from_data(xml(text.c_str()), text.size(), &error), g_object_unref);
    if (!renderer) fail(error, file);
    return renderer;
}

// `layer` is "#" and an id, or null for the whole document. The viewport is the area that the
// whole document is fitted into, not just the layer, so the root's own sizing affects the scale.
Bitmap renderLayer(const Renderer& renderer, const char* layer, const Rect& box, const fs::path& file) {
    Bitmap picture = blaming(file, [&] { return Bitmap(box.width, box.height); });
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(renderer.get(), picture.context().get(), layer, &viewport, &error)) fail(error, file);
    return picture;
}

}  // namespace

// `file_` is declared before `document_` and so is initialised first, which the parse relies on.
Svg::Svg(fs::path file) : file_(std::move(file)), document_(parse(readFile(file_), file_)) {}

void Svg::include(const fs::path& other) {
    const Document source = parse(readFile(other), other);
    // The new element goes to the end, so on a clash of ids this file's element comes first. With
    // no namespace given, it inherits that of the root, without which the renderer would not see
    // it as SVG.
    xmlNode* definitions = xmlNewChild(rootOf(document_), nullptr, xml("defs"), nullptr);
    for (xmlNode* node = xmlFirstElementChild(rootOf(source)); node; node = xmlNextElementSibling(node)) {
        // The nodes belong to `source`, which is freed on return, so deep copies are attached.
        xmlAddChild(definitions, xmlDocCopyNode(node, document_.get(), 1));
    }
}

void Svg::define(const std::string& markup) {
    // The wrapper gives the markup a single root and the SVG namespace. Its first child is the
    // <defs> that is copied over. Faults in the markup are reported against this file.
    const Document source = parse("<svg xmlns='http://www.w3.org/2000/svg'><defs>" + markup + "</defs></svg>", file_);
    xmlAddChild(rootOf(document_), xmlDocCopyNode(xmlFirstElementChild(rootOf(source)), document_.get(), 1));
}

std::vector<Svg::Symbol> Svg::symbolsWith(const char* attribute) {
    std::vector<Symbol> symbols;
    forEachElement(rootOf(document_), [&](xmlNode* node) {
        // Asks whether the attribute exists, since an empty value counts too: `renderScenes` marks
        // its symbols that way.
        if (!isNamed(node, "symbol") || !xmlHasProp(node, xml(attribute))) return;
        std::string id = attributeOf(node, "id");
        if (id.empty()) {
            // The id is written into the tree, because `render` refers to the symbol by it. The
            // first nameless symbol might get "bake-data-picture-0".
            id = std::string("bake-") + attribute + "-" + std::to_string(symbols.size());
            xmlSetProp(node, xml("id"), xml(id.c_str()));
        }
        if (std::any_of(symbols.begin(), symbols.end(), [&](const Symbol& other) { return other.id == id; })) {
            throw SourceError(file_, lineOf(node) + "the id " + id + " is used twice");
        }
        symbols.push_back({id, attributeOf(node, attribute), viewBoxOf(node, file_)});
    });
    return symbols;
}

std::vector<Bitmap> Svg::render(const std::vector<Symbol>& symbols) const {
    // Each symbol gets a layer at the origin of one document, so that the file is parsed only once.
    const Document layered(xmlCopyDoc(document_.get(), 1), xmlFreeDoc);
    xmlNode* root = rootOf(layered);
    // Without sizing of its own the root takes the size of the viewport, so one unit is one pixel
    // for each symbol, however much their sizes differ.
    for (const char* sizing : {"viewBox", "width", "height"}) xmlUnsetProp(root, xml(sizing));
    for (const Symbol& symbol : symbols) {
        // With the size of its view box, the symbol is drawn unscaled and its corner moves to the
        // origin: for "10 10 16 16", the point 10,10 lands on pixel 0,0. The layers overlap, but
        // only one is drawn at a time.
        xmlNode* layer = xmlNewChild(root, nullptr, xml("use"), nullptr);
        xmlSetProp(layer, xml("id"), xml(("bake-layer-" + symbol.id).c_str()));
        xmlSetProp(layer, xml("href"), xml(("#" + symbol.id).c_str()));
        xmlSetProp(layer, xml("width"), xml(std::to_string(symbol.viewBox.width).c_str()));
        xmlSetProp(layer, xml("height"), xml(std::to_string(symbol.viewBox.height).c_str()));
    }
    const Renderer renderer = load(layered, file_);
    std::vector<Bitmap> pictures;
    pictures.reserve(symbols.size());
    for (const Symbol& symbol : symbols) {
        pictures.push_back(renderLayer(renderer, ("#bake-layer-" + symbol.id).c_str(), symbol.viewBox, file_));
    }
    return pictures;
}

// Wraps each scene in a symbol whose view box is `area`, so the scenes take the same path as
// symbols from the file. Document order keeps them in the order of `scenes`.
std::vector<Bitmap> Svg::renderScenes(const std::vector<std::string>& scenes, const Rect& area) {
    std::ostringstream markup;
    for (const std::string& scene : scenes) {
        markup << "<symbol data-scene='' viewBox='" << area.x << ' ' << area.y << ' ' << area.width << ' '
               << area.height << "'>" << scene << "</symbol>";
    }
    define(markup.str());
    return render(symbolsWith("data-scene"));
}

Bitmap Svg::renderWhole() const {
    // The root's view box sets the size of the picture, so a root without one is refused.
    return renderLayer(load(document_, file_), nullptr, viewBoxOf(rootOf(document_), file_), file_);
}

}  // namespace bake
