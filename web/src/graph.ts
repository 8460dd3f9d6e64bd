// A transition graph as inline SVG: the states as circles, an arrow for every probability
// with its value beside it, loops outside their state. The core hands the graph as data; the
// words beside it are the screen reader's version, so the picture itself is one image.

import type { ProcessArrow } from 'korvina-core';

const svgNs = 'http://www.w3.org/2000/svg';

const width = 400;
const radius = 24;
// How far an arrow bends off the straight line, so that A → B and B → A do not overlap.
const bend = 26;
// How far a loop reaches out of its state, and its width there.
const loopReach = 45;
const loopSpread = 22;
const labelOffset = 14;

// Two states side by side; three as a triangle, C below. The height leaves room for C's loop.
const layouts: Record<number, { height: number; places: [number, number][] }> = {
    2: {
        height: 200,
        places: [
            [115, 100],
            [285, 100],
        ],
    },
    3: {
        height: 300,
        places: [
            [90, 80],
            [310, 80],
            [200, 215],
        ],
    },
};

function svg<K extends keyof SVGElementTagNameMap>(
    tag: K,
    attributes: Record<string, string | number>,
    ...children: (Node | string)[]
): SVGElementTagNameMap[K] {
    const node = document.createElementNS(svgNs, tag);
    for (const [name, value] of Object.entries(attributes)) {
        node.setAttribute(name, String(value));
    }
    node.append(...children);
    return node;
}

function label(x: number, y: number, text: string): SVGTextElement {
    return svg('text', { x, y, class: 'probability', 'text-anchor': 'middle', 'dominant-baseline': 'middle' }, text);
}

function loop(centre: [number, number], middle: [number, number], probability: string): SVGElement[] {
    // Away from the graph's middle, so the loop never crosses another arrow.
    const [x, y] = centre;
    const length = Math.hypot(x - middle[0], y - middle[1]) || 1;
    const out = [(x - middle[0]) / length, (y - middle[1]) / length] as const;
    const side = [-out[1], out[0]] as const;
    // It leaves and enters the rim some 35° to either side of the outward direction.
    const rim = (sign: number): [number, number] => [
        x + radius * (out[0] * 0.82 + sign * side[0] * 0.57),
        y + radius * (out[1] * 0.82 + sign * side[1] * 0.57),
    ];
    const start = rim(1);
    const end = rim(-1);
    const control = (from: [number, number], sign: number): string =>
        `${from[0] + out[0] * loopReach + sign * side[0] * loopSpread} ${from[1] + out[1] * loopReach + sign * side[1] * loopSpread}`;
    const path = svg('path', {
        d: `M ${start[0]} ${start[1]} C ${control(start, 1)} ${control(end, -1)} ${end[0]} ${end[1]}`,
        class: 'arrow',
        'marker-end': 'url(#arrow-head)',
    });
    const far = radius + loopReach * 0.75 + labelOffset;
    return [path, label(x + out[0] * far, y + out[1] * far, probability)];
}

function arc(from: [number, number], to: [number, number], probability: string): SVGElement[] {
    const [x1, y1] = from;
    const [x2, y2] = to;
    const length = Math.hypot(x2 - x1, y2 - y1);
    const ux = (x2 - x1) / length;
    const uy = (y2 - y1) / length;
    // Bent to the right of its direction: the arrow back bends the other way.
    const nx = uy;
    const ny = -ux;
    const start = [x1 + ux * radius + nx * 6, y1 + uy * radius + ny * 6];
    const end = [x2 - ux * (radius + 2) + nx * 6, y2 - uy * (radius + 2) + ny * 6];
    const control = [(x1 + x2) / 2 + nx * bend, (y1 + y2) / 2 + ny * bend];
    const path = svg('path', {
        d: `M ${start[0]} ${start[1]} Q ${control[0]} ${control[1]} ${end[0]} ${end[1]}`,
        class: 'arrow',
        'marker-end': 'url(#arrow-head)',
    });
    // The curve's middle lies halfway to the control point.
    const mx = (x1 + x2) / 2 + nx * (bend / 2 + labelOffset);
    const my = (y1 + y2) / 2 + ny * (bend / 2 + labelOffset);
    return [path, label(mx, my, probability)];
}

export function graphPicture(states: string[], arrows: ProcessArrow[], name: string): SVGSVGElement {
    const layout = layouts[states.length] ?? layouts[3];
    const at = layout?.places ?? [];
    const middle: [number, number] = [
        at.reduce((sum, p) => sum + p[0], 0) / Math.max(at.length, 1),
        at.reduce((sum, p) => sum + p[1], 0) / Math.max(at.length, 1),
    ];
    const picture = svg('svg', { viewBox: `0 0 ${width} ${layout?.height ?? width}`, class: 'graph', role: 'img', 'aria-label': name });
    picture.append(
        svg(
            'defs',
            {},
            svg(
                'marker',
                { id: 'arrow-head', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto' },
                svg('path', { d: 'M 0 0 L 10 5 L 0 10 z', class: 'arrow-head' }),
            ),
        ),
    );
    for (const arrow of arrows) {
        const from = at[arrow.from];
        const to = at[arrow.to];
        if (from === undefined || to === undefined) {
            continue;
        }
        picture.append(...(arrow.from === arrow.to ? loop(from, middle, arrow.probability) : arc(from, to, arrow.probability)));
    }
    states.forEach((state, index) => {
        const place = at[index];
        if (place !== undefined) {
            picture.append(
                svg('circle', { cx: place[0], cy: place[1], r: radius, class: 'state' }),
                svg('text', { x: place[0], y: place[1], class: 'state-name', 'text-anchor': 'middle', 'dominant-baseline': 'central' }, state),
            );
        }
    });
    return picture;
}
