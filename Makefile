# The two commands of the README: `make run` and `make test`; `make sanitize` for developers.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean sanitize

run: build
	./$(BUILD)/vorna

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

deps:
	@scripts/install-deps

# The core tests and ten years of vornasim on each difficulty under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of their own (not part of `make test`).
sanitize: deps
	@scripts/sanitize $(SANITIZE_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
