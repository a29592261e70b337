/*
 * Takes screenshots of five HUD views, each in four setups of screen size, language and interface
 * scale, and writes them as numbered PNG files under /tmp/cards_shots. The views open one after
 * another on the same host, with waits between so that their animations have moved on before a
 * capture. Nothing is asserted, and GoogleTest skips a test whose name begins with DISABLED_
 * unless it is told to run those too.
 */
#include "cards_fixture.h"
#include "engine/localization/localization.h"
#include "engine/render/png.h"
#include "game/hud/level_complete_view.h"
#include "game/hud/level_start_view.h"
#include "game/hud/level_transition_view.h"
#include "game/hud/new_evidence_view.h"
#include "game/hud/tallowmere_view.h"
#include "game/puzzle/case_model.h"
TEST_F(CardsTest, DISABLED_Look) {
    WriteContent("strings/en/Look.json", R"({"n":"The Mayor's Teapot","t":"Somebody has taken the mayor's silver teapot from the town hall, with the tea still in it. Five councillors were in the building, and each of them swears to have been drinking coffee all afternoon long."})");
    WriteContent("strings/es/Look.json", R"({"n":"El misterio del baile de máscaras","t":"Alguien se ha llevado la tetera de plata del alcalde, con el té todavía dentro. Había cinco concejales en el ayuntamiento, y todos juran solemnemente que pasaron la tarde entera bebiendo café con leche y bizcochos."})");
    struct S{int w,h;const char*l;int ui;};
    int i=0;
    // The counter i numbers the pictures and varies the setups: the second and fourth press a
    // gamepad stick, the second alone gives the completion view the long title, and the cases run
    // 1, 2, 3, 1 by i%3+1.
    for (S s : {S{1920,1080,"en",1},S{1280,720,"es",2},S{1024,768,"es",2},S{2400,1080,"en",2}}) {
        host.Size={s.w,s.h}; if(s.w==2400) host.Notch={100,0,0,0};
        Localization::SelectLocale(s.l);
        SaveManager::Instance()->Settings().ButtonScale=s.ui;
        // The stored setting is not relied on alone; the scale is also pushed to the views that
        // exist already.
        for(auto v:Scene::FindAll<BaseView>()) v->SetupUiScale(s.ui);
        Step(3); UseMap(CurrentActionMap::UI);
        if(i%2) PressButton("rightStickPress");
        auto shot=[&](const char*n){Png::Write(fmt::format("/tmp/cards_shots/{}{}.png",n,i),host.Screenshot());};
        LocalizedString n{"Look","n"},t{"Look","t"};
        auto&c=View<LevelCompleteView>(); c.UpdateDiscoveredClue(t); i==1?c.SetStageLabel(n):c.SetStage({"Case1Level4","display_name"}); c.OpenView(); StepSeconds(0.4);shot("completeearly"); StepSeconds(7); shot("complete");
        auto cs=Assets::Load<CaseModel>(fmt::format("cases/case_{}/case.json",i%3+1));
        View<TallowmereView>().Show(*cs); StepSeconds(0.3); shot("paperearly"); StepSeconds(2); shot("paper"); Click(Vec2(50,50)); StepSeconds(1); c.CloseView();
        auto&r=View<LevelTransitionView>(); r.SetCurrentCase(cs->Title()); r.SetCurrentStage({"Case1Level4","display_name"}); r.OpenView(); StepSeconds(2); shot("transition"); StepSeconds(2);
        auto&e=View<NewEvidenceView>(); e.Show({"Case1Level4","new_evidence"}); StepSeconds(2); shot("evidence"); PressKey("enter"); StepSeconds(1);
        auto&l=View<LevelStartView>(); l.OpenView(); l.LoadSecretFile(n,i+2,t); StepSeconds(9); shot("start"); l.CloseView();
        ++i;
    }
}
