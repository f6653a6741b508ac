# The two commands a user needs: `make run` and `make test`.
BUILD ?= build
DIST  ?= dist
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cmake --install $(BUILD) --prefix $(CURDIR)/$(DIST)
	cd $(DIST) && ./orvsurvey

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/survey_bench

clean:
	rm -rf $(BUILD)
