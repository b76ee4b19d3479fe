// Who owns the thread that builds what the computer seats play to win with:
// a Calentamiento, which says when the tables are ready and takes its thread
// with it when it goes; with none, whoever must have them builds them.
#include "computadora/estrategia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace quintara::prueba {
namespace {

using namespace std::chrono_literals;

// A guard against a hang only: the tables take a fraction of a second.
constexpr auto kPlazo = 5min;

TEST(Calentamiento, TellsOnItsOwnThreadOnceTheTablesAreReady) {
    std::promise<std::thread::id> listo;
    std::future<std::thread::id> aviso = listo.get_future();
    const Calentamiento calentamiento([&] { listo.set_value(std::this_thread::get_id()); });
    ASSERT_EQ(aviso.wait_for(kPlazo), std::future_status::ready);
    EXPECT_NE(aviso.get(), std::this_thread::get_id());
    EXPECT_TRUE(CriterioListo());
    EXPECT_TRUE(CriterioDeLaComputadora().ConChance());
}

TEST(Calentamiento, ItsThreadGoesWithItAndTheNextOneFinishesTheWork) {
    std::optional<TablasRetenidas> retenidas(std::in_place);
    EXPECT_FALSE(CriterioListo());
    EXPECT_FALSE(CriterioDeLaComputadora().ConChance());  // the seats play for points meanwhile

    // Dropped while its thread waits: stopped and joined then, not at the
    // program's exit, and it never tells.
    auto testigo = std::make_shared<int>(0);
    const std::weak_ptr<int> visto = testigo;
    bool avisado = false;
    {
        const Calentamiento detenido([&avisado, testigo = std::move(testigo)] { avisado = true; });
    }
    EXPECT_TRUE(visto.expired());  // what its thread held is gone: the thread is over
    EXPECT_FALSE(avisado);

    std::promise<void> listo;
    std::future<void> aviso = listo.get_future();
    const Calentamiento calentamiento([&] { listo.set_value(); });
    retenidas.reset();
    ASSERT_EQ(aviso.wait_for(kPlazo), std::future_status::ready);
    EXPECT_TRUE(CriterioListo());
    EXPECT_TRUE(CriterioDeLaComputadora().ConChance());
}

TEST(Calentamiento, WithoutOneWhoeverMustHaveTheTablesBuildsThem) {
    EXPECT_TRUE(CriterioDeLaComputadora(true).ConChance());
    EXPECT_TRUE(CriterioListo());
}

}  // namespace
}  // namespace quintara::prueba
