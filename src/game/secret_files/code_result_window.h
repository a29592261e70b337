#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// The verdict on a code, and under it the case window: the chosen file with its Play button.
class CodeResultWindow : public Tracked {
public:
    explicit CodeResultWindow(Element& root);

    Element& PlayButton() const { return *_playBtn; }
    /// From the end of a valid result's animation until the case is hidden.
    bool IsPlayArmed() const { return _playBtn->HasClass("active"); }

    /// An empty `result` leaves the verdict as it was.
    void Show(const LocalizedString& result, const LocalizedString& caseName, int difficulty, bool isValid);
    void HideCase();
    void Close();

private:
    void BindCase(const LocalizedString& caseName, int difficulty);
    void Animate(bool hasVerdict, bool isValid);
    void SetCaseShown(bool shown);

    Ref<Element> _codeResultWindow;
    Ref<Label> _codeResultLabel;
    Ref<Element> _caseContainer;
    Ref<Element> _spacer;
    Ref<Label> _caseNameLabel;
    Ref<Element> _difficultyContainer;
    Ref<Element> _playBtn;
    Tween animation;
};
