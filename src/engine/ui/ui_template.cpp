/*
 * Reads an XML file into a tree of definitions, and copies that tree into live elements as often
 * as needed. Reading follows included documents and style sheets at once, so their errors show at
 * load and not when a copy is made. Errors travel up as DataError with file and line until Load
 * catches them and leaves the template empty. Build then only walks the finished tree, which it
 * never changes, so copies of a template can share it.
 */
#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/content.h"
#include "engine/ui/element_registry.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/ui_document.h"

/// One element as it is written. A whole file's is its <Document>.
struct UiTemplate::Definition {
    std::string Tag;
    /// "file:line"
    std::string Place;
    // In the order of the file, as plain text: the element interprets them in Build.
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<StyleDeclaration> InlineStyle;
    std::vector<std::shared_ptr<const StyleSheet>> Sheets;
    /// The document that a <Template> names.
    std::shared_ptr<const Definition> Included;
    std::vector<Definition> Children;
};

namespace {

using Definition = UiTemplate::Definition;

class TemplateContainer : public Element {
public:
    std::string_view TypeName() const override { return "Template"; }
};

/// Reads one file, and through further readers the files that it includes.
class Reader {
public:
    /// Throws DataError.
    static std::shared_ptr<const Definition> Read(std::string_view file, const Reader* includer = nullptr) {
        // Walks the readers still at work: if a.xml includes b.xml and that includes a.xml, the
        // second step finds a.xml. Including one file twice side by side is fine, as the first
        // reader is done by then.
        for (const Reader* outer = includer; outer; outer = outer->includer) {
            if (outer->file == file) throw DataError(fmt::format("{} includes itself", file));
        }
        return Reader(file, includer).ReadDocument();
    }

private:
    // The includer is borrowed. It waits in an outer call for as long as this reader works.
    Reader(std::string_view file, const Reader* includer)
        : file(file), text(Content::ReadText(file)), includer(includer) {}

    int LineAt(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", file, LineAt(offset), problem));
    }

    /// Loads the file that the node's src names.
    template <class Load>
    auto Follow(pugi::xml_node node, Load load) const {
        // A missing attribute reads as empty text, so both cases fail alike.
        const std::string_view source = node.attribute("src").value();
        if (source.empty()) Fail(node.offset_debug(), fmt::format("<{}> needs a src", node.name()));
        try {
            return load(source);
        } catch (const DataError& failure) {
            // Puts the place of the reference in front, so nested failures read as a path:
            // "menu.xml:4: parts.xml:9: unknown element <Foo>".
            Fail(node.offset_debug(), failure.what());
        }
    }

    std::shared_ptr<const Definition> ReadDocument() const {
        pugi::xml_document xml;
        // Parses a copy, which leaves the text intact for LineAt. The definitions copy their
        // strings too, as the parsed document ends with this call.
        const pugi::xml_parse_result result = xml.load_buffer(text.data(), text.size());
        if (!result) Fail(result.offset, result.description());
        const pugi::xml_node top = xml.document_element();
        if (top.name() != std::string_view("Document")) Fail(top.offset_debug(), "expected <Document>");
        return std::make_shared<Definition>(ReadElement(top));
    }

    Definition ReadElement(pugi::xml_node node) const {
        const int line = LineAt(node.offset_debug());
        Definition element;
        element.Tag = node.name();
        element.Place = fmt::format("{}:{}", file, line);
        if (element.Tag == "Template") {
            // The top element is exempt from the registry check below, since its parent is the
            // document node. ReadDocument has checked its name.
            element.Included = Follow(node, [this](std::string_view source) { return Read(source, this); });
        } else if (node.parent() != node.root() && !ElementRegistry::Has(element.Tag)) {
            Fail(node.offset_debug(), fmt::format("unknown element <{}>", element.Tag));
        }

        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "style") {
                element.InlineStyle = StyleDeclaration::ParseAll({attribute.value(), file, line});
            } else if (name != "src" || !element.Included) {
                // The src of a <Template> has been followed already. On other elements it is an
                // attribute like the rest.
                element.Attributes.emplace_back(name, attribute.value());
            }
        }
        for (const pugi::xml_node child : node.children()) {
            // By default pugixml drops comments and blank text, so indentation does not end up
            // here.
            if (child.type() != pugi::node_element) Fail(child.offset_debug(), "text belongs in a text attribute");
            if (child.name() == std::string_view("Style")) {
                element.Sheets.push_back(Follow(child, StyleSheet::Load));
            } else {
                element.Children.push_back(ReadElement(child));
            }
        }
        return element;
    }

    std::string file;
    std::string text;
    const Reader* includer;
};

void Build(const Definition& definition, Element& element, Element& sheetOwner) {
    // The included document comes first: the attributes and style of the <Template> itself are
    // applied after it, and its children follow the included ones.
    if (definition.Included) Build(*definition.Included, element, sheetOwner);
    for (const auto& sheet : definition.Sheets) sheetOwner.AddStyleSheet(sheet);
    for (const auto& [name, value] : definition.Attributes) {
        // A refused attribute is logged and costs only itself; the element is still built.
        if (element.SetAttribute(name, value)) continue;
        Log::Error("{}: <{}> does not take {}=\"{}\"", definition.Place, definition.Tag, name, value);
    }
    element.SetStyle(definition.InlineStyle);

    for (const Definition& child : definition.Children) {
        auto made = child.Included ? std::make_unique<TemplateContainer>() : ElementRegistry::Create(child.Tag);
        Element& added = element.ContentContainer().Add(std::move(made));
        // A nested element owns its sheets. Only those at the top of the file, or of a document
        // included there, go to the given owner.
        Build(child, added, added);
    }
}

} // namespace

UiTemplate UiTemplate::Load(std::string_view file) {
    UiTemplate loaded;
    // The assignment happens only if the whole file was read, so a failure leaves no half-built
    // definition.
    Guarded([&] { loaded.definition = Reader::Read(file); });
    return loaded;
}

Ref<Element> UiTemplate::Instantiate(Element& parent) const {
    const Ref<Element> container = parent.Add<TemplateContainer>();
    // The container holds the sheets itself, which keeps them off the parent. With an empty
    // template it stays empty.
    Fill(*container, *container);
    return container;
}

void UiTemplate::Fill(Element& container, Element& sheetOwner) const {
    if (definition) Build(*definition, container, sheetOwner);
}

void FromData(const Data& data, UiTemplate& uiTemplate) {
    uiTemplate = UiTemplate::Load(data.As<std::string>());
}
