#pragma once

/// The documents' share of a frame.
class UiFrame {
public:
    struct Work {
        /// The elements that the cascade looked at.
        int Styled = 0;
        /// The panels that were laid out.
        int LaidOut = 0;
    };

    /// Styles, transitions and layout, with their events. Answers what there was to do: nothing, on a still screen.
    static Work StyleAndLayOut();
};
