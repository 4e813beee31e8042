void main() { fragColor = vColor * LineCoverage(LineDistance()); }
