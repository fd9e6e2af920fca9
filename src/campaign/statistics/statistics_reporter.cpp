/*
 * Uploads the stored statistics with one request per call and logs a failure. Inject must have run
 * before ReportStatistics, which uses the statistics resolved there.
 */
#include "campaign/statistics/statistics_reporter.h"

#include "campaign/statistics/game_statistics.h"
#include "engine/container/scope.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "foundation/async/flag_scope.h"

namespace ovelin::campaign {

void StatisticsReporter::Inject(Scope& scope) {
    _gameStatistics = scope.Resolve<GameStatistics>();
}

Routine StatisticsReporter::ReportStatistics() {
    if (!GetWorld().Get<Device>().IsInternetReachable()) co_return;

    // Held in the coroutine's frame, so it lasts across the wait below until the routine finishes
    // or is destroyed.
    const foundation::FlagScope reporting(_isReporting);
    const HttpPost upload = _gameStatistics->Report();
    WAIT(upload.WaitHandle());

    const HttpResponse& response = upload.Response();
    if (response.Error.empty()) co_return;
    LogInfo("{}", response.Headers);
    LogInfo("{}", response.Text);
    LogError("The statistics were not sent: {}", response.Error);
}

} // namespace ovelin::campaign
