# The front door. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell nproc)
EVENTS ?= 1000000
SEED ?= 0
LOSSES ?= 0.1 0.2 0.3
LOBBY_SEEDS ?= 5000
MATCH_SEEDS ?= 300
BIN := build/release/bin
# The tests of a lossy link, which a sweep runs over many seeds and losses.
LOBBY_TEST := $(BIN)/multiplayer_peers_tests:Lobby.LosesNothingWhenAFifthOfTheDatagramsIsDropped
MATCH_TEST := $(BIN)/play_multiplayer_tests:NetworkMatch.EndsWithEqualBoardsWhenAFifthOfTheDatagramsIsLost

# $(call build,PRESET[,TARGET])
build = cmake --preset $(1) --log-level=WARNING >/dev/null && \
	cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2))
test = $(call build,$(1)) && ctest --preset $(1) -j $(JOBS)

.PHONY: run test check monkey abuse sweep bench format packages clean
.NOTPARALLEL:

run: packages
	@$(call build,release,ovelin)
	@$(BIN)/ovelin $(ARGS)

test: packages
	@$(call test,release)

check: packages
	tools/check/format
	tools/check/layers
	tools/check/twins
	@$(call build,release)
	tools/check/lint
	@# A few hundred seeds of the lobby over a link that loses a fifth, a tenth of a second each.
	@tools/check/sweep 0.2 1 $(JOBS) $(LOBBY_TEST):300
	@$(call test,asan)
	@$(call test,tsan)

monkey: packages
	@$(call build,release,play_whole_tests)
	@tools/check/monkey $(BIN)/play_whole_tests $(EVENTS) $(SEED) $(JOBS)

abuse: packages
	@$(call build,release,play_abuse_tests)
	@tools/check/abuse $(BIN)/play_abuse_tests $(SEED) $(JOBS)

# The tests of a lossy link, over many seeds and losses.
sweep: packages
	@$(call build,release,multiplayer_peers_tests play_multiplayer_tests)
	@tools/check/sweep "$(LOSSES)" $(SEED) $(JOBS) $(LOBBY_TEST):$(LOBBY_SEEDS) \
		$(if $(filter-out 0,$(MATCH_SEEDS)),$(MATCH_TEST):$(MATCH_SEEDS))

# The memory benchmark runs the whole campaign and the empty window as programs of their own.
bench: packages
	@$(call build,release,ovelin-bench play_whole_tests engine_runtime_tests)
	@$(BIN)/ovelin-bench $(ARGS)

format: packages
	tools/check/format --fix

packages:
	@tools/setup/install-packages tools/setup/packages.txt

clean:
	rm -rf build
