#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/style_declaration.h"
#include "engine/ui/style_selector.h"

/// A selector with its declarations. "a, b {...}" makes two.
struct StyleRule {
    StyleSelector Selector;
    std::shared_ptr<const std::vector<StyleDeclaration>> Declarations;
};

/// A CSS file. What is wrong in it is logged with its line and left out.
class StyleSheet {
public:
    /// The sheet under every panel, whose rules lose to all others.
    static constexpr std::string_view DEFAULTS_FILE = "ui/controls.css";

    /// The same object to everyone, while anyone holds it. Throws DataError when there is no such file.
    static std::shared_ptr<const StyleSheet> Load(std::string_view file);

    bool IsDefaults() const { return file == DEFAULTS_FILE; }
    const std::vector<std::shared_ptr<const StyleSheet>>& Imports() const { return imports; }
    /// Appends its own rules that match. Their addresses rise in written order.
    void Match(const Element& element, const Element& root, std::vector<const StyleRule*>& matches) const;

private:
    void Parse(std::string text);
    void Import(std::string_view statement);
    void AddRules(std::string_view selectors, const SourceText& block);

    std::string file;
    bool complete = false;
    std::vector<std::shared_ptr<const StyleSheet>> imports;
    std::vector<StyleRule> rules;
    /// Positions in `rules`, so that an element is tried only against rules that mention something of it.
    std::unordered_multimap<std::string_view, std::size_t> rulesByKey;
};
