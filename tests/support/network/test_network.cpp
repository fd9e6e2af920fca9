#include "support/network/test_network.h"

namespace ovelin::test {

void TestNetwork::Update(double now) {
    AwaitDelivery();
    if (_isMasterRunning) _master.Serve(now);
    _relay.Update();
}

} // namespace ovelin::test
